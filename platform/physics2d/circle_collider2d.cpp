/*
 * Hit-tests and bounds a circle whose centre is transformed like any point and whose radius
 * depends on scale alone.
 */
#include "platform/physics2d/circle_collider2d.h"

#include <algorithm>
#include <cmath>

#include "platform/object/transform.h"

namespace platform {

Vec2 CircleCollider2D::worldCenter() const {
  return transform().TransformPoint(Vec3(offset())).xy();
}

float CircleCollider2D::worldRadius() const {
  Vec3 s = transform().lossyScale();
  return std::fabs(radius_) * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
  float r = worldRadius();
  // Squared lengths avoid a square root, and the relative slack absorbs rounding for points on the
  // edge.
  return (world - worldCenter()).SqrLength() <= r * r * (1 + 1e-6f);
}

Bounds CircleCollider2D::bounds() const {
  float r = worldRadius();
  Vec2 c = worldCenter();
  return {{c.x, c.y, transform().position().z}, {r, r, 0}};
}

}  // namespace platform
