// A rectangle collider: `size` centred on `offset` in local space, rotated
// and scaled with its object (so a rotated box is an oriented rectangle).
#pragma once

#include "platform/physics2d/collider2d.h"

namespace platform {

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vec2 size, Vec2 offset = {}) : size_(size) { this->offset(offset); }

  Vec2 size() const { return size_; }
  void size(Vec2 s) { size_ = s; }

  bool OverlapPoint(Vec2 world) const override;
  Bounds bounds() const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace platform
