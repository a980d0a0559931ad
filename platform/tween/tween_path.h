// The geometry of a path tween: a polyline or a Catmull-Rom curve through
// waypoints, parametrised by arc length so the mover keeps a constant speed.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/base/math.h"

namespace platform {

enum class PathType : uint8_t { Linear, CatmullRom };
// Sidescroller2D: a side view; the path lives in the x/y plane (distances in
// x and y, the mover keeps the z it started with).
enum class PathMode : uint8_t { Full3D, Sidescroller2D };

class TweenPath {
 public:
  // `points` includes the start. `resolution` is the number of arc-length
  // samples per curve segment (Linear needs none). Reuses its buffers.
  void Build(const Vec3* points, size_t count, PathType type, PathMode mode, int resolution);
  // The point at fraction `t` of the length (clamped to [0, 1]); t = 1 is the
  // last waypoint exactly.
  Vec3 Evaluate(float t) const;
  float length() const { return length_; }

 private:
  Vec3 Curve(float u) const;  // u in [0, segments]

  std::vector<Vec3> points_;
  // Arc-length table: cumulative length at each sample and its curve parameter.
  std::vector<float> lengths_;
  std::vector<float> params_;
  PathType type_ = PathType::Linear;
  PathMode mode_ = PathMode::Full3D;
  float length_ = 0;
};

}  // namespace platform
