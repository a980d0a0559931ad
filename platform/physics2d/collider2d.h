// The base of the 2D colliders: a shape on its object's transform that
// answers point hit tests and receives touches (see ColliderTouchSystem).
//
// Shapes live in the object's local space (offset, size, radius) and follow
// its world position, rotation and scale. A collider takes part in hit tests
// while it is enabled on an active object; disabling it is how scenes make a
// touchable object deaf.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math.h"
#include "platform/object/component.h"

namespace platform {

class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;

  // Every collider that exists, enabled or not, in creation order.
  static const std::vector<Collider2D*>& all();

  Vec2 offset() const { return offset_; }
  void offset(Vec2 o) { offset_ = o; }

  // Whether the world point lies inside the shape (edges included). Works
  // whether or not the collider is enabled.
  virtual bool OverlapPoint(Vec2 world) const = 0;
  // World axis-aligned bounds of the shape (z: the object's z, no extent).
  virtual Bounds bounds() const = 0;

  uint64_t sequence() const { return sequence_; }

 private:
  Vec2 offset_;
  uint64_t sequence_;
};

}  // namespace platform
