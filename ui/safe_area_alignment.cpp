/*
 * Turns alignment settings into a world position and writes it to the object's transform. Awake or
 * Start, whichever awakeApply selects, calls SetAlignment, which finds the camera and passes the
 * settings to CalculatePosition. That builds a frame of minimum, centre and maximum world points
 * and leaves the placement within it to Alignment::PlaceInFrame.
 */
#include "ui/safe_area_alignment.h"

#include "platform/device/device.h"
#include "platform/object/game_object.h"
#include "ui/alignment.h"
#include "ui/get_screen.h"

namespace Kelto {

// The safe area's alignments are the view's first four, value for value.
constexpr bool SameValue(auto a, auto b) {
  return static_cast<int>(a) == static_cast<int>(b);
}
using SafeH = SafeAreaAlignment::hAlignment;
using SafeV = SafeAreaAlignment::vAlignment;
// CalculatePosition casts these enums straight to the view's enums, so a value changed on one side
// has to stop the build.
static_assert(SameValue(SafeH::none, hAlignment::none) &&
              SameValue(SafeH::left, hAlignment::left) &&
              SameValue(SafeH::center, hAlignment::center) &&
              SameValue(SafeH::right, hAlignment::right));
static_assert(SameValue(SafeV::none, vAlignment::none) && SameValue(SafeV::top, vAlignment::top) &&
              SameValue(SafeV::center, vAlignment::center) &&
              SameValue(SafeV::bottom, vAlignment::bottom));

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
  // Without a camera the object keeps its position.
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
    // The safe area need not be centred on the screen: if it spans pixels 100 to 1000 of a
    // 1000-pixel width, its centre is 550, not 500.
    const platform::Vec2 c = area.center();
    centre = cam->ScreenToWorldPoint({c.x, c.y, 0});
  } else {
    min = GetScreen::MinWorld(*cam);
    max = GetScreen::MaxWorld(*cam);
    centre = cam->transform().position();
  }
  return Alignment::PlaceInFrame(min, centre, max, static_cast<Kelto::hAlignment>(horizontal),
                                 static_cast<Kelto::vAlignment>(vertical), position, x_offset,
                                 y_offset);
}

}  // namespace Kelto
