/*
 * Steps a scalar or a vector toward its target by elapsed time. The constructors fix the speed,
 * the setters adjust clock and loops before the routine starts, and MoveNext does one frame: move,
 * report, then on arrival finish or set up the next run. Both forms share the Vec3 fields.
 */
#include "core/do_smooth_instruction.h"

#include <cmath>

#include "platform/loop/time.h"

namespace Kelto {
namespace {

using platform::Vec3;

float Distance(Vec3 a, Vec3 b) {
  const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The engine's approximate vector equality: squared distance below 1e-10.
bool Approximately(Vec3 a, Vec3 b) {
  const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
  return dx * dx + dy * dy + dz * dz < 1e-10f;
}

}  // namespace

DoSmoothInstruction::DoSmoothInstruction(float c, float t, float duration, FloatChange onChange)
    : startValue{c, 0, 0}, current{c, 0, 0}, target{t, 0, 0}, changeFloat(std::move(onChange)) {
  // Speed in units per second: 0 to 1 in 0.5 s gives 2, so a frame of 0.1 s moves the value by
  // 0.2.
  if (duration > 0) {
    multiplier = std::fabs(t - c) / duration;
  } else {
    current = target;
  }
}

DoSmoothInstruction::DoSmoothInstruction(Vec3 c, Vec3 t, float duration, VectorChange onChange)
    : startValue(c), current(c), target(t), likeVector(true), changeVector(std::move(onChange)) {
  if (duration > 0) {
    multiplier = Distance(c, t) / duration;
  } else {
    current = target;
  }
}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(Action c) {
  complete.push_back(std::move(c));
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscale) {
  unscaledTime = unscale;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int32_t count, bool yoyo) {
  // Stores the runs left after the current one: 3 becomes 2, MoveNext counts it down to 0, and the
  // third arrival completes. A negative count is never decremented, so completion is not reached.
  loopCount = count > 0 ? count - 1 : count;
  likeYoyo = yoyo;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
  std::swap(current, target);
  return *this;
}

bool DoSmoothInstruction::MoveNext() {
  {
    if (multiplier != 0) {
      const float dt =
          unscaledTime ? platform::Time::unscaledDeltaTime() : platform::Time::deltaTime();
      const float step = dt * multiplier;
      if (likeVector) {
        const float d = Distance(current, target);
        // Landing on the target once the step covers the distance prevents overshoot and keeps k
        // below 1; the second test keeps a near-zero d out of the division.
        if (d <= step || d < 1e-6f) {
          current = target;
        } else {
          const float k = step / d;
          current = {current.x + (target.x - current.x) * k, current.y + (target.y - current.y) * k,
                     current.z + (target.z - current.z) * k};
        }
      } else {
        const float diff = target.x - current.x;
        current.x = std::fabs(diff) <= step ? target.x : current.x + (diff > 0 ? step : -step);
      }
    }
    if (changeFloat) changeFloat(current.x);
    if (changeVector) changeVector(current);
    // The value was reported above, so listeners see the final one before any completion callback
    // runs.
    if (!Approximately(current, target)) return true;  // next frame
    if (loopCount == 0) {
      for (const Action& c : complete) c();
      return false;
    }
    // The ends trade places: after 0 to 1 the next run goes from 1 to 0, and the speed still fits
    // because the distance is the same.
    if (likeYoyo) {
      const Vec3 old_start = startValue;
      startValue = current;
      target = old_start;
    } else {
      current = startValue;
    }
    if (loopCount > 0) --loopCount;
    return true;
  }
}

}  // namespace Kelto
