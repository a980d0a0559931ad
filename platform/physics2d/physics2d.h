// platform/physics2d: 2D box and circle colliders, point hit tests, and the
// dispatch of touches to the components of the touched object.
//
// There is no simulation (no bodies, no contacts): the scenes use colliders
// only as touch areas.
//
// Front to back: when shapes overlap, the one in front is the one whose
// object's sprite renderer draws later (sorting layer, then sorting order);
// an object without a sprite renderer counts as layer "Default", order 0.
// Equal sorting falls back to z (smaller z is nearer the camera), then to
// creation order (the later collider is in front, as it would be drawn last).
//
// Depends on platform/object, platform/render (sorting, camera), platform/device (input).
#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/physics2d/collider2d.h"

namespace platform {

class Physics2D {
 public:
  // The front-most enabled collider on an active object containing the
  // point, or nullptr.
  static Collider2D* OverlapPoint(Vec2 world);
  // All of them, front-most first.
  static std::vector<Collider2D*> OverlapPointAll(Vec2 world);
  // True when `a` is in front of `b` by the rule above.
  static bool InFront(const Collider2D& a, const Collider2D& b);
};

}  // namespace platform
