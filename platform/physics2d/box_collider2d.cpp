#include "platform/physics2d/box_collider2d.h"

#include <algorithm>
#include <cmath>

#include "platform/object/transform.h"

namespace platform {

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
  const Transform& t = transform();
  Vec3 scale = t.lossyScale();
  // A flattened box has no area; the inverse transform would map everything onto it.
  if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return false;
  // Test on the object's own plane, so tilted objects (x/y rotations) still work.
  Vec3 local = t.InverseTransformPoint({world.x, world.y, t.position().z});
  Vec2 d = local.xy() - offset();
  // Slack for points exactly on an edge after the round trip through the rotation.
  constexpr float kSlack = 1e-5f;
  return std::fabs(d.x) <= std::fabs(size_.x) / 2 + kSlack &&
         std::fabs(d.y) <= std::fabs(size_.y) / 2 + kSlack;
}

Bounds BoxCollider2D::bounds() const {
  const Transform& t = transform();
  Vec2 h = size_ / 2;
  Vec2 o = offset();
  const Vec3 local[4] = {{o.x - h.x, o.y - h.y, 0},
                         {o.x + h.x, o.y - h.y, 0},
                         {o.x + h.x, o.y + h.y, 0},
                         {o.x - h.x, o.y + h.y, 0}};
  Vec3 lo, hi;
  for (int i = 0; i < 4; ++i) {
    Vec3 w = t.TransformPoint(local[i]);
    if (i == 0) lo = hi = w;
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), 0};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), 0};
  }
  Vec3 center = (lo + hi) / 2;
  center.z = t.position().z;
  return {center, (hi - lo) / 2};
}

}  // namespace platform
