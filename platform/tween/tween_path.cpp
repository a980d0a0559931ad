/*
 * Turns waypoints into a path that can be sampled by distance travelled. Build copies the points
 * and tabulates cumulative length against the curve parameter; Evaluate searches that table for a
 * distance and hands the interpolated parameter to Curve. Build must run first, since Evaluate
 * reads only what it stored.
 */
#include "platform/tween/tween_path.h"

#include <algorithm>

namespace platform {

void TweenPath::Build(const Vec3* points, size_t count, PathType type, PathMode mode,
                      int resolution) {
  type_ = type;
  mode_ = mode;
  points_.assign(points, points + count);
  if (mode_ == PathMode::Sidescroller2D) {
    for (Vec3& p : points_) p.z = points_.front().z;
  }
  lengths_.clear();
  params_.clear();
  length_ = 0;
  // The table stays empty here; Evaluate returns before it would read it.
  if (points_.size() < 2) return;
  const int segments = static_cast<int>(points_.size()) - 1;
  // Length grows evenly with u along a straight segment, so one sample at its end is enough.
  const int steps = type_ == PathType::Linear ? 1 : std::max(1, resolution);
  lengths_.reserve(segments * steps + 1);
  params_.reserve(segments * steps + 1);
  Vec3 prev = points_.front();
  lengths_.push_back(0);
  params_.push_back(0);
  for (int s = 0; s < segments; ++s) {
    for (int i = 1; i <= steps; ++i) {
      const float u = static_cast<float>(s) + static_cast<float>(i) / static_cast<float>(steps);
      const Vec3 p = Curve(u);
      length_ += Vec3::Distance(prev, p);
      lengths_.push_back(length_);
      params_.push_back(u);
      prev = p;
    }
  }
}

Vec3 TweenPath::Curve(float u) const {
  const int last = static_cast<int>(points_.size()) - 1;
  // At the very end the clamp stays on the last segment: four points and u = 3 give s = 2 and f =
  // 1, so s + 1 remains a valid index.
  int s = std::clamp(static_cast<int>(u), 0, last - 1);
  const float f = std::clamp(u - static_cast<float>(s), 0.0f, 1.0f);
  const Vec3& p1 = points_[s];
  const Vec3& p2 = points_[s + 1];
  if (type_ == PathType::Linear) return Vec3::Lerp(p1, p2, f);
  // Uniform Catmull-Rom; the end points stand in for the missing neighbours.
  const Vec3& p0 = points_[std::max(s - 1, 0)];
  const Vec3& p3 = points_[std::min(s + 2, last)];
  const float f2 = f * f;
  const float f3 = f2 * f;
  return (p1 * 2.0f + (p2 - p0) * f + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * f2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * f3) *
         0.5f;
}

Vec3 TweenPath::Evaluate(float t) const {
  if (points_.empty()) return {};
  if (points_.size() == 1 || length_ <= 0) return points_.back();
  if (t <= 0) return points_.front();
  if (t >= 1) return points_.back();
  const float s = t * length_;
  // For a linear path with lengths 0, 2, 6 and t = 0.5: s = 3, hi = 2, f = 0.25, so Curve gets u =
  // 1.25.
  const size_t hi =
      static_cast<size_t>(std::lower_bound(lengths_.begin(), lengths_.end(), s) - lengths_.begin());
  const size_t i = std::clamp<size_t>(hi, 1, lengths_.size() - 1);
  const float span = lengths_[i] - lengths_[i - 1];
  const float f = span > 0 ? (s - lengths_[i - 1]) / span : 1.0f;
  return Curve(params_[i - 1] + (params_[i] - params_[i - 1]) * f);
}

}  // namespace platform
