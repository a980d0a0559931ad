// The visible world rectangle of the main camera, for placing scene objects
// at the screen's edges. All of it assumes the 2D orthographic camera the
// scenes use; without any camera every reading is zero and the point
// conversions return their argument.
#pragma once

#include "platform/base/math.h"
#include "platform/render/camera.h"

namespace Kelto {

class GetScreen {
 public:
  // The camera marked main; else the first camera named "Main Camera"; else
  // the first camera; nullptr when there is none.
  static platform::Camera* FindCamera();

  static platform::Vec3 MinWorld(const platform::Camera& cam);
  static platform::Vec3 MaxWorld(const platform::Camera& cam);

  static platform::Vec3 ScreenToWorldPoint(platform::Vec3 point);
  static platform::Vec3 WorldToScreenPoint(platform::Vec3 point);

  static float left();
  static float right();
  static float bottom();
  static float top();
  static float width();
  static float height();
};

}  // namespace Kelto
