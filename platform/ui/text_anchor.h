// Nine-way alignment of a text in its rectangle, and of children in a layout group.
#pragma once

#include <cstdint>

#include "platform/base/math.h"

namespace platform {

enum class TextAnchor : uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// Where the anchor sits inside a box, as fractions measured from the left and
// from the TOP (layout runs top-down): UpperLeft (0, 0), LowerRight (1, 1).
inline Vec2 AlignmentFraction(TextAnchor a) {
  int i = static_cast<int>(a);
  return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

}  // namespace platform
