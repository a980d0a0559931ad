// The orthographic camera of the 2D scenes.
//
// The camera looks along +z from its transform's position; its rotation is not
// applied (scenes never rotate the camera). The view is 2 * orthographicSize
// world units high and aspect() times that wide, centred on the position.
// Screen points are pixels with the origin at the bottom left, viewport points
// run from (0, 0) to (1, 1) over the same screen; z of a screen or viewport
// point is the distance in front of the camera (world z minus camera z).
//
// The screen is the device's (`Device::screenWidth()` / `screenHeight()`),
// read at each use, so resizes and turns apply at once. A zero size (a
// minimised window) counts as 1 pixel, so conversions never divide by zero.
#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/object/component.h"

namespace platform {

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  // The first active and enabled camera marked main, else the first active
  // and enabled camera (creation order); nullptr when there is none.
  static Camera* main();
  // Active and enabled cameras in creation order.
  static std::vector<Camera*> allCameras();

  float orthographicSize() const { return orthographic_size_; }
  void orthographicSize(float size) { orthographic_size_ = size; }
  bool orthographic() const { return true; }
  // Width over height: from the screen unless set explicitly.
  float aspect() const;
  void aspect(float value) { aspect_override_ = value; }
  void ResetAspect() { aspect_override_ = 0; }
  Color backgroundColor() const { return background_; }
  void backgroundColor(Color c) { background_ = c; }
  // Cameras draw in increasing depth.
  float depth() const { return depth_; }
  void depth(float d) { depth_ = d; }
  // The "main camera" mark.
  bool isMain() const { return is_main_; }
  void isMain(bool value) { is_main_ = value; }
  int pixelWidth() const;
  int pixelHeight() const;

  // The visible world rectangle.
  Rect worldRect() const;

  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;

  uint64_t sequence() const { return sequence_; }

 private:
  float orthographic_size_ = 5;
  float aspect_override_ = 0;
  Color background_ = Color::Hex(0x9FD8F5);
  float depth_ = -1;
  bool is_main_ = false;
  uint64_t sequence_;
};

}  // namespace platform
