/*
 * Registers each camera in a shared list and converts points between world, viewport and screen
 * space. Screen conversions go through viewport space, so the view's size and position enter only
 * in the world-viewport pair. That pair must stay each other's inverse.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/device/device.h"
#include "platform/object/transform.h"
#include "platform/render/instance_list.h"

namespace platform {

Camera::Camera() : sequence_(InstanceList<Camera>::NextSequence()) {
  InstanceList<Camera>::Add(this);
}

Camera::~Camera() {
  InstanceList<Camera>::Remove(this);
}

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : InstanceList<Camera>::all()) {
    if (!c->isActiveAndEnabled()) continue;
    // A marked camera ends the search at once; the first usable one is only remembered, since a
    // marked one may still follow.
    if (c->is_main_) return c;
    if (!first) first = c;
  }
  return first;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : InstanceList<Camera>::all()) {
    if (c->isActiveAndEnabled()) out.push_back(c);
  }
  return out;
}

int Camera::pixelWidth() const {
  return std::max(Device::screenWidth(), 1);
}

int Camera::pixelHeight() const {
  return std::max(Device::screenHeight(), 1);
}

float Camera::aspect() const {
  // Zero or a negative value means no override.
  if (aspect_override_ > 0) return aspect_override_;
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Rect Camera::worldRect() const {
  Vec3 p = transform().position();
  // Both h and w are half extents: size 5 with aspect 2 gives w = 10 and a rectangle 20 wide and
  // 10 high.
  float h = orthographic_size_;
  float w = h * aspect();
  return {p.x - w, p.y - h, 2 * w, 2 * h};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 v) const {
  Vec3 p = transform().position();
  float h = orthographic_size_;
  float w = h * aspect();
  // Maps 0..1 to -1..1 half extents: a viewport x of 0.75 lies 0.5 * w right of the centre.
  return {p.x + (v.x * 2 - 1) * w, p.y + (v.y * 2 - 1) * h, p.z + v.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec3 p = transform().position();
  float h = orthographic_size_;
  float w = h * aspect();
  // With a zero extent the ratio is 0, so the point lands at the viewport's centre, 0.5, instead
  // of dividing by zero.
  auto ratio = [](float d, float half) { return half != 0 ? d / half : 0.0f; };
  return {(ratio(world.x - p.x, w) + 1) / 2, (ratio(world.y - p.y, h) + 1) / 2, world.z - p.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
  return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

}  // namespace platform
