/*
 * Expresses the safe area as fractions of the screen and writes them to a RectTransform as
 * anchors. Awake finds the rectangle and fits it once; Update refits it only when the device's
 * area differs from lastSafeArea. The instance Refresh leads into the static overloads, which also
 * accept a rectangle from elsewhere.
 */
#include "ui/safe_area_container.h"

#include "core/next_frame_call.h"
#include "platform/device/device.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "ui/get_screen.h"

namespace Kelto {

using platform::Device;
using platform::Rect;
using platform::Vec3;

void SafeAreaContainer::Awake() {
  container = gameObject().GetComponent<platform::RectTransform>();
  if (!container) {
    platform::Log::Error("SafeAreaContainer on \"" + gameObject().name() +
                         "\": the safe area cannot be applied without a RectTransform");
    return;
  }
  Refresh();
}

void SafeAreaContainer::Update() {
  if (!container) return;
  const Rect area = Device::safeArea();
  if (area == lastSafeArea) return;
  lastSafeArea = area;
  Refresh();
}

void SafeAreaContainer::Refresh() {
  if (container) Refresh(*container, ignoreX, ignoreY);
}

void SafeAreaContainer::Refresh(platform::RectTransform& rect, bool ignore_x, bool ignore_y) {
  Refresh(rect, ignore_x, ignore_y, Device::safeArea());
}

void SafeAreaContainer::Refresh(platform::RectTransform& rect, bool ignore_x, bool ignore_y,
                                Rect area) {
  const float w = static_cast<float>(Device::screenWidth());
  const float h = static_cast<float>(Device::screenHeight());
  // An ignored axis gets the full screen extent, which the divisions below turn into anchors 0 and
  // 1.
  if (ignore_x) {
    area.x = 0;
    area.width = w;
  }
  if (ignore_y) {
    area.y = 0;
    area.height = h;
  }
  if (w < 1 || h < 1) {
    // The rectangle may be gone by then: hold it by handle.
    platform::Ref<platform::RectTransform> target = &rect;
    // The area is read again inside the call, since the present one belongs to a screen without a
    // size. If the size is still missing then, another try is queued.
    NextFrameCall::Add([target, ignore_x, ignore_y] {
      if (target) Refresh(*target, ignore_x, ignore_y, Device::safeArea());
    });
    return;
  }
  // On a 1000 x 2000 screen, a full-width area with y 100 and height 1800 gives anchors (0, 0.05)
  // and (1, 0.95).
  rect.anchorMin({area.x / w, area.y / h});
  rect.anchorMax({(area.x + area.width) / w, (area.y + area.height) / h});
}

Rect SafeAreaContainer::SafeArea() {
  return Device::safeArea();
}

Vec3 SafeAreaContainer::MinSafeAreaWorld() {
  const Rect a = Device::safeArea();
  return GetScreen::ScreenToWorldPoint({a.xMin(), a.yMin(), 0});
}

Vec3 SafeAreaContainer::MaxSafeAreaWorld() {
  const Rect a = Device::safeArea();
  return GetScreen::ScreenToWorldPoint({a.xMax(), a.yMax(), 0});
}

Vec3 SafeAreaContainer::CenterSafeAreaWorld() {
  const platform::Vec2 c = Device::safeArea().center();
  return GetScreen::ScreenToWorldPoint({c.x, c.y, 0});
}

}  // namespace Kelto
