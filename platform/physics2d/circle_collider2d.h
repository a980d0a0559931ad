// A circle collider: `radius` around `offset` in local space. The circle
// stays round under non-uniform scale: its radius scales by the larger of the
// object's |x| and |y| scale.
#pragma once

#include "platform/physics2d/collider2d.h"

namespace platform {

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float radius, Vec2 offset = {}) : radius_(radius) {
    this->offset(offset);
  }

  float radius() const { return radius_; }
  void radius(float r) { radius_ = r; }
  Vec2 worldCenter() const;
  float worldRadius() const;

  bool OverlapPoint(Vec2 world) const override;
  Bounds bounds() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace platform
