// Fits a UI rectangle to the screen's safe area by setting its anchors, and
// follows changes of the safe area each frame. Also the static readings of
// the safe area in screen and world points (through the main camera).
#pragma once

#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/ui/rect_transform.h"

namespace Kelto {

class SafeAreaContainer : public platform::Component {
 public:
  // The safe area is not applied along an ignored axis (full screen there).
  bool ignoreX = false;
  bool ignoreY = false;
  platform::Ref<platform::RectTransform> container;
  platform::Rect lastSafeArea;

  void Awake() override;
  void Update() override;

  void Refresh();
  static void Refresh(platform::RectTransform& rect, bool IgnoreX, bool IgnoreY);
  // Before the screen has a size (below 1 pixel) the refresh is retried at the
  // next frame with the safe area of that moment.
  static void Refresh(platform::RectTransform& rect, bool IgnoreX, bool IgnoreY,
                      platform::Rect safeArea);

  // Screen pixels, origin bottom-left.
  static platform::Rect SafeArea();
  static platform::Vec3 MinSafeAreaWorld();
  static platform::Vec3 MaxSafeAreaWorld();
  static platform::Vec3 CenterSafeAreaWorld();
  static float left() { return MinSafeAreaWorld().x; }
  static float right() { return MaxSafeAreaWorld().x; }
  static float bottom() { return MinSafeAreaWorld().y; }
  static float top() { return MaxSafeAreaWorld().y; }
};

}  // namespace Kelto
