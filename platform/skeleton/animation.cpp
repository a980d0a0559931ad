#include "platform/skeleton/animation.h"

#include <algorithm>

namespace platform {
namespace {

// One coordinate of the cubic bezier with end points 0 and 1.
float BezierAt(float p1, float p2, float s) {
  const float u = 1 - s;
  return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}

// Index of the last key at or before `time` (0 when before the first).
template <class K>
size_t KeyBefore(const std::vector<K>& keys, float time) {
  auto it = std::upper_bound(keys.begin(), keys.end(), time,
                             [](float t, const K& k) { return t < k.time; });
  return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin()) - 1;
}

template <class T, class Mix>
T SampleKeys(const std::vector<Key<T>>& keys, float time, Mix mix) {
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  const size_t i = KeyBefore(keys, time);
  const Key<T>& a = keys[i];
  const Key<T>& b = keys[i + 1];
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  return mix(a.value, b.value, a.curve.Apply((time - a.time) / span));
}

}  // namespace

float Curve::Apply(float t) const {
  switch (kind) {
    case Kind::Linear:
      return t;
    case Kind::Stepped:
      return t >= 1 ? 1.0f : 0.0f;
    case Kind::Eased:
      return EvaluateEase(ease, t);
    case Kind::Bezier: {
      // x(s) is monotonic for x1, x2 in [0, 1] (the loader clamps them):
      // bisection finds s with x(s) = t to well below a frame's precision.
      float lo = 0, hi = 1, s = t;
      for (int i = 0; i < 20; ++i) {
        s = (lo + hi) * 0.5f;
        if (BezierAt(x1, x2, s) < t) {
          lo = s;
        } else {
          hi = s;
        }
      }
      return BezierAt(y1, y2, s);
    }
  }
  return t;
}

float Sample(const std::vector<FloatKey>& keys, float time) {
  return SampleKeys(keys, time, [](float a, float b, float t) { return a + (b - a) * t; });
}

Vec2 Sample(const std::vector<Vec2Key>& keys, float time) {
  return SampleKeys(keys, time, [](Vec2 a, Vec2 b, float t) { return a + (b - a) * t; });
}

Color Sample(const std::vector<ColorKey>& keys, float time) {
  return SampleKeys(keys, time, [](Color a, Color b, float t) { return Color::Lerp(a, b, t); });
}

const std::string& Sample(const std::vector<AttachmentKey>& keys, float time) {
  return keys[KeyBefore(keys, time)].name;
}

}  // namespace platform
