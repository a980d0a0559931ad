// The static face of the tweening library for game code, and the transform
// shortcuts. Everything here goes to the live `TweenManager`.
//
// Shortcuts on a transform take it as the tween's target (so
// `Tweens::Kill(&transform)` stops them) and as its lifetime: once the object
// is destroyed the tween dies quietly. Other modules add their own shortcuts
// the same way, e.g. a fade:
//   Tweens::To([r] { return r->color().a; }, [r](float a) { ... }, 0.0f, d)
//       .SetTarget(r).SetOwner(r);
#pragma once

#include <span>
#include <vector>

#include "platform/tween/tween_manager.h"

namespace platform {

class Tweens {
 public:
  static Tween To(float* value, float end, float duration) {
    return TweenManager::Get().To(value, end, duration);
  }
  static Tween To(Vec2* value, Vec2 end, float duration) {
    return TweenManager::Get().To(value, end, duration);
  }
  static Tween To(Vec3* value, Vec3 end, float duration) {
    return TweenManager::Get().To(value, end, duration);
  }
  static Tween To(Color* value, Color end, float duration) {
    return TweenManager::Get().To(value, end, duration);
  }
  // `end` fixes the value type: float, Vec2, Vec3 or Color.
  template <TweenValue T, class Getter, class Setter>
  static Tween To(Getter&& getter, Setter&& setter, T end, float duration) {
    return TweenManager::Get().To<T>(std::forward<Getter>(getter), std::forward<Setter>(setter),
                                     end, duration);
  }
  static platform::Sequence Sequence() { return TweenManager::Get().NewSequence(); }
  // Calls `callback` after `delay` seconds, by default on unscaled time.
  static Tween DelayedCall(float delay, TweenCallback callback, bool ignore_time_scale = true) {
    return TweenManager::Get().DelayedCall(delay, std::move(callback), ignore_time_scale);
  }

  static int KillAll(bool complete = false) { return TweenManager::Get().KillAll(complete); }
  static int Kill(const void* target, bool complete = false) {
    return TweenManager::Get().Kill(target, complete);
  }
  static int KillId(int64_t id, bool complete = false) {
    return TweenManager::Get().KillId(id, complete);
  }
  static int PauseAll() { return TweenManager::Get().PauseAll(); }
  static int PlayAll() { return TweenManager::Get().PlayAll(); }
  static std::vector<Tween> PausedTweens() { return TweenManager::Get().PausedTweens(); }
  static int PlayingCount() { return TweenManager::Get().PlayingCount(); }
  static bool IsTweening(const void* target) { return TweenManager::Get().IsTweening(target); }
};

// World position.
inline Tween MoveTo(Transform& t, Vec3 end, float duration) {
  return TweenManager::Get().Move(t, end, duration);
}
inline Tween MoveLocalTo(Transform& t, Vec3 end, float duration) {
  return TweenManager::Get().MoveLocal(t, end, duration);
}
// Local scale.
inline Tween ScaleTo(Transform& t, Vec3 end, float duration) {
  return TweenManager::Get().Scale(t, end, duration);
}
inline Tween ScaleTo(Transform& t, float end, float duration) {
  return TweenManager::Get().Scale(t, Vec3{end, end, end}, duration);
}
// World Euler angles (degrees).
inline Tween RotateTo(Transform& t, Vec3 euler, float duration,
                      RotateMode mode = RotateMode::Fast) {
  return TweenManager::Get().Rotate(t, euler, duration, mode);
}
inline Tween RotateLocalTo(Transform& t, Vec3 euler, float duration,
                           RotateMode mode = RotateMode::Fast) {
  return TweenManager::Get().RotateLocal(t, euler, duration, mode);
}
// Local position / local scale / local Euler angles, back to the start.
inline Tween PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                           float elasticity = 1) {
  return TweenManager::Get().PunchPosition(t, punch, duration, vibrato, elasticity);
}
inline Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                        float elasticity = 1) {
  return TweenManager::Get().PunchScale(t, punch, duration, vibrato, elasticity);
}
inline Tween PunchRotation(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                           float elasticity = 1) {
  return TweenManager::Get().PunchRotation(t, punch, duration, vibrato, elasticity);
}
// World position, in `jumps` hops of height `power`.
inline Tween JumpTo(Transform& t, Vec3 end, float power, int jumps, float duration) {
  return TweenManager::Get().Jump(t, end, power, jumps, duration);
}
// World position, from where the transform is through `waypoints`.
inline Tween FollowPath(Transform& t, std::span<const Vec3> waypoints, float duration,
                        PathType type = PathType::Linear, PathMode mode = PathMode::Full3D,
                        int resolution = 10) {
  return TweenManager::Get().Path(t, waypoints, duration, type, mode, resolution);
}

}  // namespace platform
