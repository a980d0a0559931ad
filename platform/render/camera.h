// The orthographic camera of the 2D scenes.
//
// The camera looks along +z from its transform's position; its rotation is not
// applied (scenes never rotate the camera). The view is 2 * orthographicSize
// world units high and aspect() times that wide, centred on the position.
// Screen points are pixels with the origin at the bottom left, viewport points
// run from (0, 0) to (1, 1) over the same screen; z of a screen or viewport
// point is the distance in front of the camera (world z minus camera z).
//
// Screen size: the camera does not read the device; the boot wires the window
// or device size in with `SetScreenSize` (default 1920 x 1080, the reference
// screen), and a resize calls it again.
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

  static void SetScreenSize(int width, int height);
  static int screenWidth() { return screen_width_; }
  static int screenHeight() { return screen_height_; }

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
  int pixelWidth() const { return screen_width_; }
  int pixelHeight() const { return screen_height_; }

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
  static inline int screen_width_ = 1920;
  static inline int screen_height_ = 1080;

  float orthographic_size_ = 5;
  float aspect_override_ = 0;
  Color background_ = Color::Hex(0x9FD8F5);
  float depth_ = -1;
  bool is_main_ = false;
  uint64_t sequence_;
};

}  // namespace platform
