#include "ui/safe_area_alignment.h"

#include "platform/device/device.h"
#include "platform/object/game_object.h"
#include "ui/get_screen.h"

namespace Kelto {

using platform::Camera;
using platform::Vec3;

void SafeAreaAlignment::Awake() {
  if (awakeApply) SetAlignment();
}

void SafeAreaAlignment::Start() {
  if (!awakeApply) SetAlignment();
}

void SafeAreaAlignment::SetAlignment() {
  Camera* cam = GetScreen::FindCamera();
  if (!cam) return;
  transform().position(CalculatePosition(cam, hAlign, vAlign, transform().position(), xOffset,
                                         yOffset, relativeSafeArea));
}

Vec3 SafeAreaAlignment::CalculatePosition(const Camera* cam, hAlignment horizontal,
                                          vAlignment vertical, Vec3 position, float x_offset,
                                          float y_offset, bool relative_safe_area) {
  if (!cam) return position;
  Vec3 min, max, centre;
  if (relative_safe_area) {
    const platform::Rect area = platform::Device::safeArea();
    min = cam->ScreenToWorldPoint({area.xMin(), area.yMin(), 0});
    max = cam->ScreenToWorldPoint({area.xMax(), area.yMax(), 0});
    const platform::Vec2 c = area.center();
    centre = cam->ScreenToWorldPoint({c.x, c.y, 0});
  } else {
    min = GetScreen::MinWorld(*cam);
    max = GetScreen::MaxWorld(*cam);
    centre = cam->transform().position();
  }
  switch (horizontal) {
    case hAlignment::left:
      position.x = min.x + x_offset;
      break;
    case hAlignment::center:
      position.x = centre.x + x_offset;
      break;
    case hAlignment::right:
      position.x = max.x + x_offset;
      break;
    case hAlignment::none:
      break;
  }
  switch (vertical) {
    case vAlignment::top:
      position.y = max.y + y_offset;
      break;
    case vAlignment::center:
      position.y = centre.y + y_offset;
      break;
    case vAlignment::bottom:
      position.y = min.y + y_offset;
      break;
    case vAlignment::none:
      break;
  }
  return position;
}

}  // namespace Kelto
