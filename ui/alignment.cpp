/*
 * Computes a position from the camera's view corners and centre, one axis at a time, and writes it
 * to the object's transform. SetAlignment finds the camera and resolves the alignment,
 * CalculatePosition turns the camera into a frame, and PlaceInFrame does the arithmetic on it.
 * CalculateOffsetForPosition runs the same formulas backwards, so its cases and those of
 * PlaceInFrame must change together. GetRelativePosition uses that inverse to rewrite the stored
 * alignment and offsets.
 */
#include "ui/alignment.h"

#include <cmath>

#include "platform/object/game_object.h"
#include "ui/get_screen.h"

namespace Kelto {

using platform::Camera;
using platform::Vec2;
using platform::Vec3;

// Awake and Start test the same flag in opposite senses, so only one of them places the object
// while the flag keeps its value.
void Alignment::Awake() {
  if (awakeApply) SetAlignment();
}

void Alignment::Start() {
  if (!awakeApply) SetAlignment();
}

void Alignment::SetAlignment() {
  Camera* cam = GetScreen::FindCamera();
  if (!cam) return;
  const hAlignment h = relative ? hAlignment::centerRelative : hAlign;
  const vAlignment v = relative ? vAlignment::centerRelative : vAlign;
  transform().position(CalculatePosition(cam, h, v, transform().position(), xOffset, yOffset));
}

Vec3 Alignment::CalculatePosition(const Camera* cam, hAlignment horizontal, vAlignment vertical,
                                  Vec3 position, float x_offset, float y_offset) {
  if (!cam) return position;
  return PlaceInFrame(GetScreen::MinWorld(*cam), cam->transform().position(),
                      GetScreen::MaxWorld(*cam), horizontal, vertical, position, x_offset,
                      y_offset);
}

// z is not written, and an axis aligned `none` keeps its incoming coordinate, so the object's
// depth survives.
Vec3 Alignment::PlaceInFrame(Vec3 min, Vec3 c, Vec3 max, hAlignment horizontal, vAlignment vertical,
                             Vec3 position, float x_offset, float y_offset) {
  switch (horizontal) {
    case hAlignment::left:
      position.x = min.x + x_offset;
      break;
    case hAlignment::center:
      position.x = c.x + x_offset;
      break;
    case hAlignment::right:
      position.x = max.x + x_offset;
      break;
    case hAlignment::centerRelative:
      // With a centre at 2, a right edge at 10 and an offset of 0.5 this gives 2 + 8 * 0.5 = 6; an
      // offset of 1 lands on the edge itself.
      position.x = c.x + std::fabs(max.x - c.x) * x_offset;
      break;
    case hAlignment::none:
      break;
  }
  switch (vertical) {
    case vAlignment::top:
      position.y = max.y + y_offset;
      break;
    case vAlignment::center:
      position.y = c.y + y_offset;
      break;
    case vAlignment::bottom:
      position.y = min.y + y_offset;
      break;
    case vAlignment::centerRelative:
      position.y = c.y + std::fabs(max.y - c.y) * y_offset;
      break;
    case vAlignment::none:
      break;
  }
  return position;
}

Vec2 Alignment::CalculateOffsetForPosition(const Camera* cam, hAlignment horizontal,
                                           vAlignment vertical, Vec3 position) {
  if (!cam) return {};
  const Vec3 min = GetScreen::MinWorld(*cam);
  const Vec3 max = GetScreen::MaxWorld(*cam);
  const Vec3 c = cam->transform().position();
  auto relative_to = [](float p, float centre, float edge) {
    const float half = std::fabs(edge - centre);
    // A view with no extent on this axis has no fraction to measure, so 0 replaces a division by
    // zero.
    return half == 0 ? 0.0f : (p - centre) / half;
  };
  Vec2 out;
  switch (horizontal) {
    case hAlignment::left:
      out.x = position.x - min.x;
      break;
    case hAlignment::center:
      out.x = position.x - c.x;
      break;
    case hAlignment::right:
      out.x = position.x - max.x;
      break;
    case hAlignment::centerRelative:
      out.x = relative_to(position.x, c.x, max.x);
      break;
    case hAlignment::none:
      break;
  }
  switch (vertical) {
    case vAlignment::top:
      out.y = position.y - max.y;
      break;
    case vAlignment::center:
      out.y = position.y - c.y;
      break;
    case vAlignment::bottom:
      out.y = position.y - min.y;
      break;
    case vAlignment::centerRelative:
      out.y = relative_to(position.y, c.y, max.y);
      break;
    case vAlignment::none:
      break;
  }
  return out;
}

Vec2 Alignment::GetRelativePosition() {
  // Both alignments are picked before the fields are overwritten below. After one call neither
  // field is `none`, so a second call measures both axes.
  const hAlignment h = hAlign == hAlignment::none ? hAlignment::none : hAlignment::centerRelative;
  const vAlignment v = vAlign == vAlignment::none ? vAlignment::none : vAlignment::centerRelative;
  const Vec2 offsets =
      CalculateOffsetForPosition(GetScreen::FindCamera(), h, v, transform().position());
  xOffset = offsets.x;
  yOffset = offsets.y;
  hAlign = hAlignment::centerRelative;
  vAlign = vAlignment::centerRelative;
  return offsets;
}

}  // namespace Kelto
