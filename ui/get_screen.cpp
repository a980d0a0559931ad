/*
 * Each reading finds the camera afresh and computes from its current position and size, so nothing
 * is cached and a moved or replaced camera shows in the next call.
 */
#include "ui/get_screen.h"

#include "platform/object/game_object.h"

namespace Kelto {

using platform::Camera;
using platform::Vec3;

Camera* GetScreen::FindCamera() {
  const auto cameras = Camera::allCameras();
  for (Camera* c : cameras) {
    if (c->isMain()) return c;
  }
  for (Camera* c : cameras) {
    if (c->gameObject().name() == "Main Camera") return c;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

// `orthographicSize` is half the visible height, and the aspect is width over height. For a camera
// at (2, 0) with size 5 and aspect 1.5 the lower left corner is (-5.5, -5). The camera's rotation
// is not taken into account, and z stays the camera's own.
Vec3 GetScreen::MinWorld(const Camera& cam) {
  const Vec3 p = cam.transform().position();
  const float s = cam.orthographicSize();
  return {p.x - s * cam.aspect(), p.y - s, p.z};
}

Vec3 GetScreen::MaxWorld(const Camera& cam) {
  const Vec3 p = cam.transform().position();
  const float s = cam.orthographicSize();
  return {p.x + s * cam.aspect(), p.y + s, p.z};
}

Vec3 GetScreen::ScreenToWorldPoint(Vec3 point) {
  Camera* cam = FindCamera();
  return cam ? cam->ScreenToWorldPoint(point) : point;
}

Vec3 GetScreen::WorldToScreenPoint(Vec3 point) {
  Camera* cam = FindCamera();
  return cam ? cam->WorldToScreenPoint(point) : point;
}

float GetScreen::left() {
  Camera* cam = FindCamera();
  return cam ? MinWorld(*cam).x : 0.0f;
}

float GetScreen::right() {
  Camera* cam = FindCamera();
  return cam ? MaxWorld(*cam).x : 0.0f;
}

float GetScreen::bottom() {
  Camera* cam = FindCamera();
  return cam ? MinWorld(*cam).y : 0.0f;
}

float GetScreen::top() {
  Camera* cam = FindCamera();
  return cam ? MaxWorld(*cam).y : 0.0f;
}

// Needs no camera position: size 5 and aspect 1.5 give 15.
float GetScreen::width() {
  Camera* cam = FindCamera();
  return cam ? 2 * cam->orthographicSize() * cam->aspect() : 0.0f;
}

float GetScreen::height() {
  Camera* cam = FindCamera();
  return cam ? 2 * cam->orthographicSize() : 0.0f;
}

}  // namespace Kelto
