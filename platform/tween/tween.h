// A handle to a tween owned by the `TweenManager`.
//
// Handles are generational: once the tween is killed (or finished with
// auto-kill on) the handle reads as inactive and every call on it does
// nothing, even after the manager reused the slot. Settings return the handle
// so they chain; they are meant for the frame the tween is created in (start
// values are taken when the tween starts, after its delay).
//
// A tween nested in a sequence belongs to the sequence: its control calls
// (Kill, Pause, Goto...) do nothing; control the sequence instead.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/base/math.h"
#include "platform/object/ref.h"
#include "platform/tween/ease.h"

namespace platform {

enum class LoopType : uint8_t { Restart, Yoyo, Incremental };
// Fast: the shortest way to the end angles. FastBeyond360: the raw Euler
// values are animated, so 0 -> 720 turns twice.
enum class RotateMode : uint8_t { Fast, FastBeyond360 };

// Any callable; a `Delegate<void()>` converts and keeps following its target.
using TweenCallback = std::function<void()>;

class Tween {
 public:
  Tween() = default;

  bool IsActive() const;
  // Active, not paused and not finished.
  bool IsPlaying() const;
  bool IsComplete() const;
  // Seconds played since the delay ended, loops included.
  float Elapsed() const;
  // One loop, or all loops (infinity for endless loops).
  float Duration(bool include_loops = false) const;
  int CompletedLoops() const;

  Tween SetEase(Ease ease);
  Tween SetEase(EaseFunction curve);
  Tween SetDelay(float seconds);
  // count -1: endless. Yoyo plays every other loop backwards; Incremental
  // adds the change again each loop.
  Tween SetLoops(int count, LoopType type = LoopType::Restart);
  // true: advance with the unscaled delta (keeps running at time scale 0).
  Tween SetUpdate(bool ignore_time_scale);
  // The end value is an offset from the start value.
  Tween SetRelative(bool relative = true);
  // Swaps the ends: the tween runs from the given end back to the current
  // value, which is applied at once.
  Tween From();
  // Starts from `start` (applied at once) instead of the current value.
  Tween From(float start);
  Tween From(Vec2 start);
  Tween From(Vec3 start);
  Tween From(Color start);
  // The identity that `TweenManager::Kill(target)` matches.
  Tween SetTarget(const void* target);
  Tween SetId(int64_t id);
  // Safe mode for generic tweens: the tween dies quietly once `owner` is gone.
  Tween SetOwner(Ref<Object> owner);
  // Values are rounded to whole units.
  Tween SetSnapping(bool snapping = true);
  // false: the tween stays (complete, inactive in play) until killed.
  Tween SetAutoKill(bool auto_kill);
  Tween OnStart(TweenCallback callback);
  Tween OnUpdate(TweenCallback callback);
  Tween OnStepComplete(TweenCallback callback);
  Tween OnComplete(TweenCallback callback);
  Tween OnKill(TweenCallback callback);

  // complete = true jumps to the end first (OnComplete fires); endless loops
  // end at the end of the current loop.
  void Kill(bool complete = false);
  void Complete();
  void Pause();
  void Play();
  void Restart();
  // Moves to `seconds` after the delay (loops included) without changing the
  // play state; callbacks on the way fire.
  void Goto(float seconds);

  const void* target() const;
  bool operator==(const Tween& o) const = default;

 protected:
  friend class TweenManager;
  Tween(uint32_t index, uint32_t serial) : index_(index), serial_(serial) {}
  Tween StartAt(const float* values, int count);

  uint32_t index_ = 0;
  uint32_t serial_ = 0;  // 0: never a live tween
};

}  // namespace platform
