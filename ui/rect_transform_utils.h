// Small helpers for UI rectangles.
#pragma once

#include <span>

#include "platform/base/math.h"
#include "platform/ui/rect_transform.h"

namespace Kelto {

class RectTransformUtils {
 public:
  // Moves the pivot to the centre without moving the rectangle on screen.
  static void CenterPivot(platform::RectTransform& rt);
  // Component-wise product, starting from (1, 1).
  static platform::Vec2 MultiplyV2(std::span<const platform::Vec2> items);
};

}  // namespace Kelto
