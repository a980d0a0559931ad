// Easing curves: map normalised time [0, 1] to progress. Every curve gives
// f(0) = 0 and f(1) = 1; Back and Elastic overshoot in between.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,  // the default of every tween
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  Custom,  // set by SetEase(EaseFunction); not a curve of its own
};

// A custom curve; expected (not required) to give f(0) = 0 and f(1) = 1.
using EaseFunction = std::function<float(float)>;

// Out of line: the curves of the switch. Custom evaluates as Linear.
float EvaluateEaseCurve(Ease ease, float t);

// The two curves of nearly every tween stay inline for the update loop.
inline float EvaluateEase(Ease ease, float t) {
  if (ease == Ease::OutQuad) return t * (2.0f - t);
  if (ease == Ease::Linear) return t;
  return EvaluateEaseCurve(ease, t);
}

}  // namespace platform
