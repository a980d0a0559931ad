// The tweening library: the manager that owns and advances every tween.
//
// Public face of platform/tween:
//   tween.h          `Tween` handles and their fluent settings
//   sequence.h       `Sequence`: append / join / insert / intervals / callbacks
//   ease.h           the easing curves
//   tweens.h         the static face for game code (`Tweens::To`,
//                    `Tweens::Sequence`, `Tweens::DelayedCall`...) and the
//                    transform shortcuts (MoveTo, ScaleTo, RotateTo, Punch*,
//                    JumpTo, FollowPath)
//   tween_manager.h  this file; depends on platform/loop and platform/object only
// Other modules add their own one-line shortcuts on top of the generic
// `To(getter, setter, end, duration)` with SetTarget / SetOwner.
//
// One manager is live at a time (`Get()`); it attaches itself to the engine's
// Tweens phase and advances tweens by `Time::deltaTime()` or, for tweens set
// to ignore the time scale, `Time::unscaledDeltaTime()`.
//
// Storage: tween records live in one packed vector reused through a free list
// (the hot part: times, ease, start and change values, target), with the cold
// part (callbacks, getters, paths, sequence timelines) in a parallel vector of
// recycled heap blocks, so a callback's own storage never moves while it runs.
// The update walks a dense list of top-level tweens; after warm-up a frame
// allocates nothing.
//
// Frame rules:
// - A tween created during the update (in a callback) starts advancing in the
//   next frame; one created between frames advances in the next update.
// - Killing is a flag: a killed record is reclaimed by the next update, never
//   while a callback may still run, so killing anything from a callback is safe.
// - Safe mode: a tween on a transform (or with an owner) whose object is gone
//   is killed without callbacks the next time it would touch the object.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/math.h"
#include "platform/loop/engine.h"
#include "platform/object/transform.h"
#include "platform/tween/ease.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_path.h"

namespace platform {

template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, Vec2> ||
    std::is_same_v<T, Vec3> || std::is_same_v<T, Color>;

class TweenManager {
 public:
  TweenManager();
  // Drops every tween without callbacks.
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager& Get();
  static TweenManager* Current() { return current_; }

  // Advances every top-level tween; the engine handler calls it each frame.
  void Update(float delta, float unscaled_delta);

  // Value tweens on a variable (it must outlive the tween or SetOwner must
  // guard it) or through a getter/setter pair.
  Tween To(float* value, float end, float duration);
  Tween To(Vec2* value, Vec2 end, float duration);
  Tween To(Vec3* value, Vec3 end, float duration);
  Tween To(Color* value, Color end, float duration);
  template <TweenValue T, class Getter, class Setter>
  Tween To(Getter&& getter, Setter&& setter, T end, float duration);

  // Transform tweens; the transform is the tween's target and its lifetime.
  Tween Move(Transform& t, Vec3 end, float duration);
  Tween MoveLocal(Transform& t, Vec3 end, float duration);
  Tween Scale(Transform& t, Vec3 end, float duration);
  Tween Rotate(Transform& t, Vec3 euler, float duration, RotateMode mode);
  Tween RotateLocal(Transform& t, Vec3 euler, float duration, RotateMode mode);
  // Oscillations that decay back to the start value: `vibrato` vibrations;
  // `elasticity` in [0, 1] is how far each swing goes past the start.
  Tween PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity);
  Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity);
  Tween PunchRotation(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity);
  // `jumps` parabolic hops of height `power` (world up) while moving to `end`.
  Tween Jump(Transform& t, Vec3 end, float power, int jumps, float duration);
  // From the current position through `waypoints` at constant speed.
  Tween Path(Transform& t, std::span<const Vec3> waypoints, float duration, PathType type,
             PathMode mode, int resolution);

  Sequence NewSequence();
  // A tween of no value whose OnComplete is `callback`.
  Tween DelayedCall(float delay, TweenCallback callback, bool ignore_time_scale);

  // Manager-wide control; the counts are of top-level tweens.
  int KillAll(bool complete = false);
  int Kill(const void* target, bool complete = false);
  int KillId(int64_t id, bool complete = false);
  int PauseAll();
  int PlayAll();
  std::vector<Tween> PausedTweens() const;
  int PlayingCount() const;
  int ActiveCount() const;
  bool IsTweening(const void* target) const;

 private:
  friend class Tween;
  friend class Sequence;

  enum class Kind : uint8_t {
    FloatPtr,
    Vec2Ptr,
    Vec3Ptr,
    ColorPtr,
    Accessor,  // getter/setter pair
    Position,
    LocalPosition,
    LocalScale,
    Rotation,
    LocalRotation,
    PunchPosition,
    PunchScale,
    PunchRotation,
    Jump,
    Path,
    Callback,
    Sequence,
  };
  enum Flag : uint32_t {
    kAlive = 1u << 0,
    kPaused = 1u << 1,
    kStarted = 1u << 2,  // start values taken (a sequence: entered)
    kStartFired = 1u << 3,
    kNested = 1u << 4,
    kIgnoreTimeScale = 1u << 5,
    kRelative = 1u << 6,
    kSnapping = 1u << 7,
    kAutoKill = 1u << 8,
    kComplete = 1u << 9,
    kHasStart = 1u << 10,      // From(value) fixed the start
    kFast = 1u << 11,          // eligible for the update's straight path (one pass)
    kHasCallbacks = 1u << 12,  // has OnUpdate
    kFreed = 1u << 13,
    kFastLoop = 1u << 14,  // the straight path within each loop of a looping tween
  };

  // The per-frame part of a record; keep it small.
  struct Hot {
    double position = 0;  // seconds since play began, delay included
    float duration = 0;
    float inv_duration = 0;
    float delay = 0;
    int32_t loops = 1;  // -1: endless
    uint32_t serial = 0;
    uint32_t flags = 0;
    uint32_t owner_slot = 0;  // 0: no lifetime owner
    uint32_t owner_generation = 0;
    Kind kind = Kind::Callback;
    Ease ease = Ease::OutQuad;
    LoopType loop_type = LoopType::Restart;
    uint8_t dims = 0;
    float from[4] = {};
    float change[4] = {};
    void* target = nullptr;  // the variable or the Transform
  };

  struct SequenceData {
    struct Child {
      uint32_t index;
      double start;
      double length;
    };
    struct Call {
      double time;
      TweenCallback callback;
    };
    std::vector<Child> children;
    std::vector<Call> calls;
    double last_start = 0;
  };

  // Everything else; one recycled heap block per record.
  struct Cold {
    TweenCallback on_start, on_update, on_step, on_complete, on_kill;
    std::function<void(float*)> get;
    std::function<void(const float*)> set;
    EaseFunction custom_ease;
    const void* target_id = nullptr;
    int64_t id = 0;
    bool has_id = false;
    RotateMode rotate_mode = RotateMode::Fast;
    float end[4] = {};  // as given (an offset when relative)
    int vibrato = 10;   // punch
    float elasticity = 1;
    float power = 0;  // jump
    int jumps = 1;
    PathType path_type = PathType::Linear;
    PathMode path_mode = PathMode::Full3D;
    int resolution = 10;
    std::vector<Vec3> waypoints;
    TweenPath path;
    SequenceData sequence;
    int32_t parent = -1;
    void Reset();
  };

  uint32_t Create(Kind kind, uint8_t dims, float duration);
  uint32_t CreateOnTransform(Kind kind, Transform& t, Vec3 end, float duration);
  Tween Handle(uint32_t i) const { return Tween(i, hot_[i].serial); }
  Hot* Resolve(const Tween& t);
  const Hot* Resolve(const Tween& t) const;
  bool Alive(uint32_t i, uint32_t serial) const {
    return hot_[i].serial == serial && (hot_[i].flags & kAlive);
  }
  void Free(uint32_t i);
  void RefreshFast(Hot& h);

  // Moves tween `i` to `position`, rendering values and firing callbacks.
  // Returns false when the tween died on the way.
  bool Seek(uint32_t i, double position);
  // Applies the state of loop `loop` at `local` seconds into it.
  bool Render(uint32_t i, int loop, double local, int prev_loop, double prev_local, bool fresh);
  bool SeekChildren(uint32_t i, double from, double to);
  void Apply(uint32_t i, float eased, float loop_offset);
  static bool WriteDirect(Hot& h, float f);
  void Read(uint32_t i, float* out) const;
  void Write(uint32_t i, const float* v);
  void Startup(uint32_t i);
  void SetStart(const Tween& t, const float* v, int count);
  bool Fire(uint32_t i, uint32_t serial, TweenCallback Cold::*which);
  void KillRecord(uint32_t i, bool quietly);
  void CompleteRecord(uint32_t i);
  void AddToSequence(uint32_t seq, Tween tween, double time, bool join);
  double FullLength(const Hot& h) const;
  int CompletedAt(const Hot& h, double position) const;
  // The loop and the seconds into it at `position` (at or after the delay).
  void Locate(const Hot& h, double position, int* loop, double* local) const;

  static inline TweenManager* current_ = nullptr;
  // Serials run on across managers, so a handle from an earlier manager never
  // matches a record of a later one.
  static inline uint32_t next_serial_ = 1;

  std::vector<Hot> hot_;
  std::vector<std::unique_ptr<Cold>> cold_;
  std::vector<uint32_t> free_;
  // List entries carry the serial they were made for: an entry whose record
  // was freed, reused or nested since is skipped and dropped.
  struct Entry {
    uint32_t index;
    uint32_t serial;
  };
  // A live top-level tween behind the entry, or null.
  const Hot* TopLevel(const Entry& e) const {
    const Hot& h = hot_[e.index];
    return h.serial == e.serial && (h.flags & (kAlive | kNested | kFreed)) == kAlive ? &h : nullptr;
  }
  std::vector<Entry> active_;   // top-level tweens in creation order
  std::vector<Entry> pending_;  // created since the last update began
  Engine::HandlerId handler_ = 0;
  bool silent_ = false;  // rewinds of sequence loops fire no callbacks
};

template <TweenValue T, class Getter, class Setter>
Tween TweenManager::To(Getter&& getter, Setter&& setter, T end, float duration) {
  constexpr uint8_t dims = sizeof(T) / sizeof(float);
  const uint32_t i = Create(Kind::Accessor, dims, duration);
  Cold& c = *cold_[i];
  c.get = [g = std::forward<Getter>(getter)](float* out) {
    const T v = g();
    std::memcpy(out, &v, sizeof(T));
  };
  c.set = [s = std::forward<Setter>(setter)](const float* in) {
    T v;
    std::memcpy(static_cast<void*>(&v), in, sizeof(T));
    s(v);
  };
  std::memcpy(c.end, &end, sizeof(T));
  return Handle(i);
}

}  // namespace platform
