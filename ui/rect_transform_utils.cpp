/*
 * Offsets the anchored position by the distance the pivot travels, computed as one component-wise
 * product.
 */
#include "ui/rect_transform_utils.h"

#include "platform/object/game_object.h"

namespace Kelto {

using platform::Vec2;

void RectTransformUtils::CenterPivot(platform::RectTransform& rt) {
  const Vec2 old_pivot = rt.pivot();
  rt.pivot({0.5f, 0.5f});
  const platform::Vec3 s = rt.transform().localScale();
  // For old pivot (0, 0), size 200 x 100 and scale 2, the shift is (200, 100).
  const Vec2 shift = MultiplyV2(
      std::initializer_list<Vec2>{Vec2{0.5f, 0.5f} - old_pivot, rt.size(), Vec2{s.x, s.y}});
  rt.anchoredPosition(rt.anchoredPosition() + shift);
}

Vec2 RectTransformUtils::MultiplyV2(std::span<const Vec2> items) {
  Vec2 out{1, 1};
  for (const Vec2& v : items) out = Vec2::Scale(out, v);
  return out;
}

}  // namespace Kelto
