#include "platform/physics2d/box_collider2d.h"

#include <algorithm>
#include <cmath>

#include "platform/object/transform.h"

namespace platform {

namespace {

bool OnEdgeOn(const Transform& t, Vec2 size, Vec2 o, Vec2 world) {
  // Seen edge-on the box is drawn as a line: a tap on it (within a hair)
  // still reaches it, so a thing turned by a right angle can be turned back.
  const Vec2 h = size / 2;
  Vec2 ends[2];
  float longest = -1;
  const Vec2 corners[4] = {{o.x - h.x, o.y - h.y},
                           {o.x + h.x, o.y - h.y},
                           {o.x + h.x, o.y + h.y},
                           {o.x - h.x, o.y + h.y}};
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      const Vec2 a = t.TransformPoint({corners[i].x, corners[i].y, 0}).xy();
      const Vec2 b = t.TransformPoint({corners[j].x, corners[j].y, 0}).xy();
      const Vec2 d = b - a;
      if (Vec2::Dot(d, d) > longest) {
        longest = Vec2::Dot(d, d);
        ends[0] = a;
        ends[1] = b;
      }
    }
  }
  const Vec2 along = ends[1] - ends[0];
  const float share =
      longest > 0 ? std::clamp(Vec2::Dot(world - ends[0], along) / longest, 0.0f, 1.0f) : 0.0f;
  const Vec2 gap = world - (ends[0] + along * share);
  constexpr float kHair = 1e-3f;
  return Vec2::Dot(gap, gap) <= kHair * kHair;
}

}  // namespace

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
  const Transform& t = transform();
  Vec3 scale = t.lossyScale();
  // A flattened box has no area; the inverse transform would map everything onto it.
  if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return false;
  // Where the view ray (along world z) meets the object's own plane, so a
  // tilted object (x/y rotation, drawn narrowed) is hit where it is drawn.
  const Vec3 origin = t.position();
  const Vec3 normal = t.rotation().Rotate({0, 0, 1});
  if (std::fabs(normal.z) < 1e-4f) return OnEdgeOn(t, size_, offset(), world);
  const Vec3 ray{world.x, world.y, origin.z};
  const float along = -Vec3::Dot(normal, ray - origin) / normal.z;
  Vec3 local = t.InverseTransformPoint({world.x, world.y, origin.z + along});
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
