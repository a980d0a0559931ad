/*
 * Advances tweens once a frame, each moving a value, a transform property or a group of nested
 * tweens towards an end state. A tween is one index into two parallel arrays, hot data for the
 * frame loop and a heap block for settings and callbacks, and its serial shows whether the slot
 * still holds the same tween. New records wait in pending_ until Update moves them to active_.
 * Update steps simple tweens on a short path and hands the rest to Seek, which starts, renders and
 * fires callbacks in that order. Killing clears a flag and the slot is freed by a later Update, so
 * a callback may kill the tween that runs it.
 */
#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/log/log.h"
#include "platform/loop/time.h"

namespace platform {
namespace {

// Compares greater than any finite position, so the end test in Seek is not met by an endless
// tween that has a duration.
constexpr double kEndless = std::numeric_limits<double>::infinity();

// Decaying oscillation for punches: 2 * vibrato half-swings, each smaller
// than the last; the swings past the start are scaled by the elasticity.
// 0 at e = 0 and e = 1, peak 1 on the first swing.
float PunchCurve(float e, int vibrato, float elasticity) {
  // Both ends return exactly 0, because a float sine at multiples of pi leaves a small remainder
  // and the target would not come back to its start value.
  if (e <= 0 || e >= 1) return 0;
  const int lobes = 2 * std::max(1, vibrato);
  // With vibrato 10 there are 20 lobes. At e = 0.075, x is 1.5, so lobe is 1, amp is 0.95 and the
  // sine is -1: the result is -0.95 times the elasticity.
  const float x = e * static_cast<float>(lobes);
  // The cap covers an e just below 1 whose product rounds up to lobes.
  const int lobe = std::min(static_cast<int>(x), lobes - 1);
  const float amp = 1.0f - static_cast<float>(lobe) / static_cast<float>(lobes);
  const float s = std::sin(kPi * x) * amp;
  return (lobe & 1) ? s * elasticity : s;
}

// Height fraction of the current hop: `jumps` parabolas over e in [0, 1].
float Hop(float e, int jumps) {
  if (e <= 0 || e >= 1) return 0;
  // With 2 jumps, e = 0.25 gives u = 0.5 and height 1, the top of the first hop; e = 0.5 gives u =
  // 0, the landing between the hops.
  const float x = e * static_cast<float>(std::max(1, jumps));
  const float u = x - std::floor(x);
  return 4.0f * u * (1.0f - u);
}

}  // namespace

void TweenManager::Cold::Reset() {
  // The block is reused with its slot, so a setting left here would reach the next tween. Clearing
  // the callbacks also releases whatever they captured. The built path is not cleared, since
  // Startup builds it anew for each path tween.
  on_start = nullptr;
  on_update = nullptr;
  on_step = nullptr;
  on_complete = nullptr;
  on_kill = nullptr;
  get = nullptr;
  set = nullptr;
  custom_ease = nullptr;
  target_id = nullptr;
  id = 0;
  has_id = false;
  rotate_mode = RotateMode::Fast;
  std::fill(std::begin(end), std::end(end), 0.0f);
  vibrato = 10;
  elasticity = 1;
  power = 0;
  jumps = 1;
  path_type = PathType::Linear;
  path_mode = PathMode::Full3D;
  resolution = 10;
  waypoints.clear();  // buffers keep their capacity for the next tween
  sequence.children.clear();
  sequence.calls.clear();
  sequence.last_start = 0;
  parent = -1;
}

TweenManager::TweenManager() {
  // Get hands out a single instance, so a second one stops the program in release builds too,
  // where the assert in Get is compiled out.
  if (current_) {
    Log::Error("TweenManager: a second manager was created while one is live");
    std::abort();
  }
  current_ = this;
  // The handler captures this, so the destructor has to remove it before the manager goes away.
  handler_ = Engine::Get().AddHandler(
      FramePhase::Tweens, [this] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

TweenManager::~TweenManager() {
  // Current may return null when the engine is already gone; then there is no handler left to
  // remove.
  if (Engine* engine = Engine::Current()) engine->RemoveHandler(handler_);
  current_ = nullptr;
}

TweenManager& TweenManager::Get() {
  assert(current_ && "no tween manager is live");
  return *current_;
}

// --- records ---------------------------------------------------------------

uint32_t TweenManager::Create(Kind kind, uint8_t dims, float duration) {
  uint32_t i;
  if (!free_.empty()) {
    i = free_.back();
    free_.pop_back();
  } else {
    // Both arrays grow together so that one index serves both. Growth may move the hot records, so
    // a Hot reference must not be used after a call that can create a tween; the cold blocks stay
    // where they are.
    i = static_cast<uint32_t>(hot_.size());
    hot_.emplace_back();
    cold_.push_back(std::make_unique<Cold>());
  }
  Hot& h = hot_[i];
  h = Hot{};
  h.serial = next_serial_++;
  // When the counter wraps it skips 0, the serial of a default handle, which must never match a
  // record.
  if (next_serial_ == 0) next_serial_ = 1;
  h.kind = kind;
  h.dims = dims;
  h.duration = std::max(0.0f, duration);
  // A zero duration stores 0 here instead of dividing by it; such a tween has no span between
  // delay and end, so the short path does not use the value.
  h.inv_duration = h.duration > 0 ? 1.0f / h.duration : 0.0f;
  h.flags = kAlive | kAutoKill;
  // The serial goes along so that Update can drop this entry if the slot has changed hands by
  // then.
  pending_.push_back({i, h.serial});
  return i;
}

uint32_t TweenManager::CreateOnTransform(Kind kind, Transform& t, Vec3 end, float duration) {
  const uint32_t i = Create(kind, 3, duration);
  Hot& h = hot_[i];
  h.target = &t;
  // The slot and generation let Update and Seek find out that the transform is gone before they
  // touch the raw pointer in target.
  h.owner_slot = t.handle_slot();
  h.owner_generation = t.handle_generation();
  Cold& c = *cold_[i];
  c.target_id = &t;
  c.end[0] = end.x;
  c.end[1] = end.y;
  c.end[2] = end.z;
  return i;
}

TweenManager::Hot* TweenManager::Resolve(const Tween& t) {
  // A default handle has index 0, which may well be in range; its serial 0 is what makes it fail
  // below.
  if (t.index_ >= hot_.size()) return nullptr;
  Hot& h = hot_[t.index_];
  return (h.serial == t.serial_ && (h.flags & kAlive)) ? &h : nullptr;
}

const TweenManager::Hot* TweenManager::Resolve(const Tween& t) const {
  return const_cast<TweenManager*>(this)->Resolve(t);
}

void TweenManager::Free(uint32_t i) {
  Cold& c = *cold_[i];
  if (hot_[i].kind == Kind::Sequence) {
    for (const auto& child : c.sequence.children) {
      // Nested records are freed with their sequence, and nested sequences free theirs in turn,
      // because Update skips nested tweens and would not free them itself.
      Free(child.index);
    }
  }
  c.Reset();
  // Clears the alive and nested bits as well. The old serial stays until Create reuses the slot,
  // so list entries that still point here are recognised by kFreed until then and by the serial
  // afterwards.
  hot_[i].flags = kFreed;
  hot_[i].target = nullptr;
  free_.push_back(i);
}

void TweenManager::RefreshFast(Hot& h) {
  // The short path skips starting, callbacks and custom curves, so a tween qualifies only once the
  // first two steps of Seek are behind it and none of the others apply. Whatever changes one of
  // these conditions has to refresh the flags.
  const uint32_t need = kStarted | kStartFired;
  const bool fast = (h.flags & need) == need && !(h.flags & kHasCallbacks) &&
                    h.kind != Kind::Sequence && h.kind != Kind::Callback && h.ease != Ease::Custom;
  h.flags &= ~(kFast | kFastLoop);
  if (fast) h.flags |= h.loops == 1 ? kFast : kFastLoop;
}

double TweenManager::FullLength(const Hot& h) const {
  // With no duration the loops take no time, even endless ones, so the tween ends with its delay.
  // Otherwise a delay of 0.5, a duration of 2 and 3 loops give 6.5.
  if (h.duration <= 0) return h.delay;
  if (h.loops < 0) return kEndless;
  return h.delay + static_cast<double>(h.duration) * h.loops;
}

int TweenManager::CompletedAt(const Hot& h, double position) const {
  if (position < h.delay) return 0;
  const double q = position - h.delay;
  // A tween with no duration finishes all its loops the moment the delay ends; an endless one
  // counts as a single loop.
  if (h.duration <= 0) return std::max(1, h.loops);
  // The cap keeps the conversion to int in range. With delay 1, duration 2 and 3 loops, position 6
  // gives q = 5 and 2 completed loops.
  const int whole = static_cast<int>(std::min(q / h.duration, 2.0e9));
  return h.loops >= 0 ? std::min(whole, h.loops) : whole;
}

void TweenManager::Locate(const Hot& h, double position, int* loop, double* local) const {
  const double q = std::max(0.0, position - h.delay);
  const double d = h.duration;
  // The last loop at local time 0; Render turns a zero duration into full progress, so the end
  // value is shown.
  if (d <= 0) {
    *loop = std::max(0, h.loops - 1);
    *local = 0;
    return;
  }
  // The very end belongs to the last loop, not to one after it: with duration 1 and 2 loops, q = 2
  // gives loop 1 and local 1, so the tween rests on its final value.
  if (h.loops >= 0 && q >= d * h.loops) {
    *loop = h.loops - 1;
    *local = d;
    return;
  }
  // A boundary between loops belongs to the later loop: with duration 1, q = 1 gives loop 1 and
  // local 0.
  const double k = std::floor(q / d);
  *loop = static_cast<int>(std::min(k, 2.0e9));
  *local = q - k * d;
}

// --- values ----------------------------------------------------------------

void TweenManager::Read(uint32_t i, float* out) const {
  const Hot& h = hot_[i];
  auto put = [out](Vec3 v) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
  };
  switch (h.kind) {
    case Kind::FloatPtr:
    case Kind::Vec2Ptr:
    case Kind::Vec3Ptr:
    case Kind::ColorPtr:
      std::memcpy(out, h.target, h.dims * sizeof(float));
      return;
    case Kind::Accessor:
      // Without a getter, out keeps what the caller had put in it.
      if (cold_[i]->get) cold_[i]->get(out);
      return;
    case Kind::Position:
    case Kind::Jump:
    case Kind::Path:
      put(static_cast<Transform*>(h.target)->position());
      return;
    case Kind::LocalPosition:
    case Kind::PunchPosition:
      put(static_cast<Transform*>(h.target)->localPosition());
      return;
    case Kind::LocalScale:
    case Kind::PunchScale:
      put(static_cast<Transform*>(h.target)->localScale());
      return;
    case Kind::Rotation:
      put(static_cast<Transform*>(h.target)->eulerAngles());
      return;
    case Kind::LocalRotation: {
      const auto* t = static_cast<Transform*>(h.target);
      put(cold_[i]->rotate_mode == RotateMode::Fast ? t->localEulerAngles()
                                                    : t->rawLocalEulerAngles());
      return;
    }
    case Kind::PunchRotation:
      put(static_cast<Transform*>(h.target)->rawLocalEulerAngles());
      return;
    case Kind::Callback:
    case Kind::Sequence:
      return;
  }
}

void TweenManager::Write(uint32_t i, const float* v) {
  Hot& h = hot_[i];
  // Reads three floats whatever the kind, so v must hold at least three even for a tween of a
  // single float.
  const Vec3 p{v[0], v[1], v[2]};
  switch (h.kind) {
    case Kind::FloatPtr:
    case Kind::Vec2Ptr:
    case Kind::Vec3Ptr:
    case Kind::ColorPtr:
      std::memcpy(h.target, v, h.dims * sizeof(float));
      return;
    case Kind::Accessor:
      if (cold_[i]->set) cold_[i]->set(v);
      return;
    case Kind::Position:
    case Kind::Jump:
    case Kind::Path:
      static_cast<Transform*>(h.target)->position(p);
      return;
    case Kind::LocalPosition:
    case Kind::PunchPosition:
      static_cast<Transform*>(h.target)->localPosition(p);
      return;
    case Kind::LocalScale:
    case Kind::PunchScale:
      static_cast<Transform*>(h.target)->localScale(p);
      return;
    case Kind::Rotation:
      static_cast<Transform*>(h.target)->eulerAngles(p);
      return;
    case Kind::LocalRotation:
    case Kind::PunchRotation:
      static_cast<Transform*>(h.target)->localEulerAngles(p);
      return;
    case Kind::Callback:
    case Kind::Sequence:
      return;
  }
}

namespace {
// A world rotation about z alone, under parents that turn about z alone, is
// one angle: it is stored as the local z (in [0, 360), as the quaternion
// round trip would leave it) without going through quaternions. False when a
// parent turns about another axis.
bool SetPlanarRotation(Transform& t, float z) {
  float parents = 0;
  for (const Transform* p = t.parent(); p; p = p->parent()) {
    const Vec3 e = p->rawLocalEulerAngles();
    if (e.x != 0 || e.y != 0) return false;
    parents += e.z;
  }
  // Under parents at 30 and 20 degrees, a world angle of 10 gives -40, which is stored as 320.
  float a = z - parents;
  if (a < 0 || a >= 360.0f) {  // fmod is exact, and a no-op in range
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
  }
  // A tiny negative angle plus 360 can round to 360 itself, which lies outside the range; anything
  // this close to a full turn becomes 0.
  if (a >= 360.0f - 1e-4f) a = 0;
  t.localEulerAngles({0, 0, a});
  return true;
}
}  // namespace

// The common kinds, straight to their target; false for the others. Kept
// inline in the update loop (the straight path of nearly every tween).
[[gnu::always_inline]] inline bool TweenManager::WriteDirect(Hot& h, float f) {
  // f is not clamped: an ease may overshoot and incremental loops add whole units. From 2 with a
  // change of 3, loop 2 at e = 0.5 gives f = 2.5 and the value 9.5.
  auto lerp3 = [&h, f] {
    return Vec3{h.from[0] + h.change[0] * f, h.from[1] + h.change[1] * f,
                h.from[2] + h.change[2] * f};
  };
  switch (h.kind) {
    case Kind::FloatPtr:
      *static_cast<float*>(h.target) = h.from[0] + h.change[0] * f;
      return true;
    case Kind::Vec2Ptr:
      *static_cast<Vec2*>(h.target) = {h.from[0] + h.change[0] * f, h.from[1] + h.change[1] * f};
      return true;
    case Kind::Vec3Ptr:
      *static_cast<Vec3*>(h.target) = lerp3();
      return true;
    case Kind::LocalPosition:
      static_cast<Transform*>(h.target)->localPosition(lerp3());
      return true;
    case Kind::Position:
      static_cast<Transform*>(h.target)->position(lerp3());
      return true;
    case Kind::LocalScale:
      static_cast<Transform*>(h.target)->localScale(lerp3());
      return true;
    case Kind::LocalRotation:
      static_cast<Transform*>(h.target)->localEulerAngles(lerp3());
      return true;
    // When a test fails nothing has been written yet, and false sends the caller on to Apply,
    // which writes all three Euler angles.
    case Kind::Rotation:
      // A turn in the screen's plane: x and y stay exactly 0 all the way.
      return h.from[0] == 0 && h.from[1] == 0 && h.change[0] == 0 && h.change[1] == 0 &&
             SetPlanarRotation(*static_cast<Transform*>(h.target), h.from[2] + h.change[2] * f);
    default:
      return false;
  }
}

void TweenManager::Apply(uint32_t i, float e, float loop_offset) {
  Hot& h = hot_[i];
  // Direct writes do not round, so snapping tweens take the long way below.
  if (!(h.flags & kSnapping)) {
    if (WriteDirect(h, e + loop_offset)) return;
    if (h.kind == Kind::Accessor) {
      // Colours and fades: straight to the setter (it reads its own dims).
      const float f = e + loop_offset;
      const float v[4] = {h.from[0] + h.change[0] * f, h.from[1] + h.change[1] * f,
                          h.from[2] + h.change[2] * f, h.from[3] + h.change[3] * f};
      if (const auto& set = cold_[i]->set) set(v);
      return;
    }
  }
  float v[4] = {h.from[0], h.from[1], h.from[2], h.from[3]};
  switch (h.kind) {
    case Kind::PunchPosition:
    case Kind::PunchScale:
    case Kind::PunchRotation: {
      const Cold& c = *cold_[i];
      // The curve is 0 at both ends, so a punch finishes on its start value. The loop offset is
      // left out here, so incremental loops do not shift it.
      const float o = PunchCurve(e, c.vibrato, c.elasticity);
      for (int j = 0; j < 3; ++j) v[j] += h.change[j] * o;
      break;
    }
    case Kind::Jump: {
      for (int j = 0; j < 3; ++j) v[j] += h.change[j] * e;
      // The hop is added on top of the straight blend and raises y only: with power 2 and one
      // jump, y is 2 above the straight line at e = 0.5.
      v[1] += cold_[i]->power * Hop(e, cold_[i]->jumps);
      break;
    }
    case Kind::Path: {
      const Cold& c = *cold_[i];
      const Vec3 p = c.path.Evaluate(e);
      v[0] = p.x;
      v[1] = p.y;
      // The sidescroller mode keeps the start depth and ignores that of the waypoints.
      v[2] = c.path_mode == PathMode::Sidescroller2D ? h.from[2] : p.z;
      break;
    }
    case Kind::Callback:
    case Kind::Sequence:
      return;
    default: {
      const float f = e + loop_offset;
      for (int j = 0; j < h.dims; ++j) v[j] += h.change[j] * f;
      break;
    }
  }
  if (h.flags & kSnapping) {
    // Halves round away from zero, 2.5 to 3 and -2.5 to -3. The stored start and change stay
    // unrounded, so errors do not add up from frame to frame.
    for (float& x : v) x = std::round(x);
  }
  Write(i, v);
}

void TweenManager::Startup(uint32_t i) {
  Hot& h = hot_[i];
  Cold& c = *cold_[i];
  // Seek calls this when the position first reaches the delay, so start values are those the
  // target holds at that moment, not at creation.
  h.flags |= kStarted;
  switch (h.kind) {
    case Kind::Callback:
    case Kind::Sequence:
      return;
    case Kind::Path: {
      float cur[4] = {};
      Read(i, cur);
      std::copy(cur, cur + 3, h.from);
      const Vec3 start{cur[0], cur[1], cur[2]};
      std::vector<Vec3>& pts = c.waypoints;
      // Offsets are shifted before the start point is inserted; the other way round the start
      // would be added to itself.
      if (h.flags & kRelative) {
        for (Vec3& p : pts) p += start;
      }
      // The current position becomes the first point, so the path sets off from where the
      // transform stands.
      pts.insert(pts.begin(), start);
      c.path.Build(pts.data(), pts.size(), c.path_type, c.path_mode, c.resolution);
      return;
    }
    case Kind::PunchPosition:
    case Kind::PunchScale:
    case Kind::PunchRotation:
      Read(i, h.from);
      // For a punch the end holds a displacement, so it is taken as the change as it is, without
      // subtracting the start.
      std::copy(c.end, c.end + 3, h.change);
      return;
    default:
      break;
  }
  // A start value given beforehand is kept instead of being read from the target.
  if (!(h.flags & kHasStart)) Read(i, h.from);
  const bool relative = h.flags & kRelative;
  const bool shortest = (h.kind == Kind::Rotation || h.kind == Kind::LocalRotation) &&
                        c.rotate_mode == RotateMode::Fast && !relative;
  for (int j = 0; j < h.dims; ++j) {
    const float end = relative ? h.from[j] + c.end[j] : c.end[j];
    // The shortest way from 350 to 10 degrees is +20, where plain subtraction would turn -340.
    // Relative rotations skip this, so an offset of 720 keeps both turns.
    h.change[j] = shortest ? mathf::DeltaAngle(h.from[j], end) : end - h.from[j];
  }
}

// --- playback --------------------------------------------------------------

bool TweenManager::Fire(uint32_t i, uint32_t serial, TweenCallback Cold::*which) {
  // True tells the caller to carry on. False means the callback killed this tween, and the caller
  // must stop touching it.
  if (silent_) return true;
  // The cold block is heap-stable: the callback may create tweens (growing
  // the record vectors) or kill this one while it runs.
  const TweenCallback& cb = cold_[i].get()->*which;
  if (cb) Guarded("Tween callback", cb);
  return Alive(i, serial);
}

void TweenManager::Update(float delta, float unscaled_delta) {
  // What Seek does for a looping tween without callbacks while it stays in
  // the loop it played last frame (nothing to fire, no turn or rewind); false
  // leaves every other case to Seek.
  const auto step_loop = [this](Hot& h, uint32_t i, double p, uint32_t f) -> bool {
    // The same loop arithmetic as Locate and CompletedAt, so both paths agree
    // on every boundary (q and the last frame's are >= 0: truncation is floor).
    const double d = h.duration;
    if (d <= 0) return false;
    const double q = p - h.delay;
    // The end is left to Seek, which marks the tween complete and may kill it.
    if (h.loops >= 0 && (q >= d * h.loops || p >= FullLength(h))) return false;
    const double loops_done = q / d;
    if (loops_done >= 2.0e9) return false;
    const int loop = static_cast<int>(loops_done);
    // Compares with the loop of the last position. A crossing needs Seek, since a yoyo turns and
    // an incremental tween changes its offset there.
    if (loop != static_cast<int>(std::max(0.0, h.position - h.delay) / d)) return false;
    h.position = p;
    float t = static_cast<float>((q - loop * d) / d);
    // A backward loop runs progress in reverse: a quarter of the way in, t is 0.75.
    if (h.loop_type == LoopType::Yoyo && (loop & 1)) t = 1.0f - t;
    const float offset = h.loop_type == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    const float e = EvaluateEase(h.ease, t);
    if ((f & kSnapping) || !WriteDirect(h, e + offset)) Apply(i, e, offset);
    return true;
  };
  for (const Entry& e : pending_) {
    const Hot& h = hot_[e.index];
    // Nested tweens are driven by their sequence, so their own list entry is dropped here;
    // otherwise they would advance twice a frame.
    if (h.serial != e.serial || (h.flags & (kNested | kFreed))) continue;
    if (h.flags & kAlive) {
      active_.push_back(e);
    } else {
      // Killed before it was ever updated, so it never enters the active list.
      Free(e.index);
    }
  }
  // Emptied before any tween is stepped, so tweens created by this frame's callbacks wait here for
  // the next update.
  pending_.clear();

  // The list is compacted in place and keeps its order: kept does not pass r, so a write lands on
  // an entry that has been read already.
  size_t kept = 0;
  const size_t count = active_.size();
  for (size_t r = 0; r < count; ++r) {
    const Entry e = active_[r];
    const uint32_t i = e.index;
    Hot& h = hot_[i];
    const uint32_t f = h.flags;
    if (h.serial != e.serial || (f & (kNested | kFreed))) continue;
    if (!(f & kAlive)) {
      Free(i);
      continue;
    }
    if (!(f & (kPaused | kComplete))) {
      const double p = h.position + ((f & kIgnoreTimeScale) ? unscaled_delta : delta);
      const auto owner_alive = [&h] {
        // Slot 0 means there is no owner to watch.
        return h.owner_slot == 0 || HandleTable::Alive(h.owner_slot, h.owner_generation);
      };
      // The short path covers only times inside the tween; the frame that reaches the end goes to
      // Seek, so completion is not missed.
      if ((f & kFast) && p >= h.delay && p < h.delay + h.duration && owner_alive()) {
        h.position = p;
        const float e = EvaluateEase(h.ease, static_cast<float>((p - h.delay) * h.inv_duration));
        if ((f & kSnapping) || !WriteDirect(h, e)) Apply(i, e, 0.0f);
      } else if (!(f & kFastLoop) || p < h.delay || !owner_alive() || !step_loop(h, i, p, f)) {
        // The test above also does work: when step_loop succeeds the frame is done. Delays, first
        // frames, loop crossings, callbacks, ends and lost owners arrive here.
        Seek(i, p);
      }
    }
    // Looked up again instead of through h, because a callback in Seek may have created tweens and
    // moved the records.
    if (hot_[i].flags & kAlive) {
      active_[kept++] = e;
    } else {
      Free(i);
    }
  }
  active_.resize(kept);
}

bool TweenManager::Seek(uint32_t i, double p) {
  Hot* h = &hot_[i];
  // Kept to tell after each callback whether the slot still holds this tween. Seek returns false
  // once the tween is dead.
  const uint32_t serial = h->serial;
  if (h->owner_slot && !HandleTable::Alive(h->owner_slot, h->owner_generation)) {
    // Safe mode: the target is gone. A nested tween just stops touching it.
    if (h->flags & kNested) {
      h->position = p;
      return true;
    }
    // Quietly, so on_kill does not fire.
    KillRecord(i, true);
    return false;
  }
  const double prev = h->position;
  const bool fresh = !(h->flags & kStarted);
  h->position = p;
  if (p < h->delay) {
    // Moved back into the delay after having played: the first loop's start is rendered, so the
    // target does not keep a later value.
    if (!fresh && prev >= h->delay) {
      int pk;
      double pl;
      Locate(*h, prev, &pk, &pl);
      return Render(i, 0, 0, pk, pl, false);
    }
    return true;
  }
  if (fresh) Startup(i);
  if (!(hot_[i].flags & kStartFired)) {
    // Set before the callback runs, so a callback that moves this tween does not fire on_start
    // again.
    hot_[i].flags |= kStartFired;
    if (!Fire(i, serial, &Cold::on_start)) return false;
  }
  h = &hot_[i];
  int k, pk;
  double local, pl;
  Locate(*h, p, &k, &local);
  // A previous position inside the delay counts as the start of the first loop.
  Locate(*h, std::max(prev, static_cast<double>(h->delay)), &pk, &pl);
  if (!Render(i, k, local, pk, pl, fresh)) return false;
  if (!Fire(i, serial, &Cold::on_update)) return false;
  // One long frame may cross several loops: with duration 0.1, a step from 0 to 0.25 fires on_step
  // twice. Moving backwards gives a negative count and fires none. The cap limits the burst after
  // a very long frame.
  const int steps = CompletedAt(hot_[i], p) - CompletedAt(hot_[i], prev);
  for (int s = 0; s < std::min(steps, 16); ++s) {
    if (!Fire(i, serial, &Cold::on_step)) return false;
  }
  h = &hot_[i];
  if (p >= FullLength(*h)) {
    if (!(h->flags & kComplete)) {
      h->flags |= kComplete;
      if (!Fire(i, serial, &Cold::on_complete)) return false;
      h = &hot_[i];
      // A nested tween is kept after it completes, since its sequence may rewind it or play it
      // again.
      if ((h->flags & kAutoKill) && !(h->flags & kNested)) {
        KillRecord(i, false);
        return false;
      }
    }
  } else {
    // Moved back from the end, the tween counts as playing again and can complete once more.
    h->flags &= ~kComplete;
  }
  RefreshFast(*h);
  return true;
}

bool TweenManager::Render(uint32_t i, int k, double local, int pk, double pl, bool fresh) {
  const Hot& h = hot_[i];
  if (h.kind == Kind::Callback) return true;
  const double d = h.duration;
  const bool yoyo = h.loop_type == LoopType::Yoyo;
  if (h.kind == Kind::Sequence) {
    // Mirrors the time in backward loops: in a sequence of length 4, local time 1 of an odd loop
    // becomes 3.
    auto eff = [&](int kk, double l) { return (yoyo && (kk & 1)) ? d - l : l; };
    // Starting from -1 lets callbacks placed at time 0 fire, since SeekChildren leaves out the
    // lower bound.
    if (fresh) return SeekChildren(i, -1, eff(k, local));
    if (k == pk) return SeekChildren(i, eff(pk, pl), eff(k, local));
    // Crossing into another loop: finish the one that was playing, then
    // either turn round (yoyo) or rewind silently and play the new one.
    if (!SeekChildren(i, eff(pk, pl), eff(pk, d))) return false;
    if (yoyo) return SeekChildren(i, eff(pk, d), eff(k, local));
    // The old value is restored afterwards, because an outer sequence may itself be rewinding
    // silently.
    const bool was_silent = silent_;
    silent_ = true;
    const bool ok = SeekChildren(i, d, 0);
    silent_ = was_silent;
    // Each new loop starts from -1 again, so callbacks at time 0 fire in every loop.
    return ok && SeekChildren(i, -1, local);
  }
  float t = d > 0 ? static_cast<float>(local / d) : 1.0f;
  if (yoyo && (k & 1)) t = 1.0f - t;
  const float e = h.ease == Ease::Custom && cold_[i]->custom_ease ? cold_[i]->custom_ease(t)
                                                                  : EvaluateEase(h.ease, t);
  // The loop number is added to the eased progress, so loop 2 starts at two whole changes from the
  // start value.
  Apply(i, e, h.loop_type == LoopType::Incremental ? static_cast<float>(k) : 0.0f);
  return true;
}

bool TweenManager::SeekChildren(uint32_t i, double from, double to) {
  const uint32_t serial = hot_[i].serial;
  SequenceData& seq = cold_[i]->sequence;
  if (to >= from) {
    for (size_t n = 0; n < seq.children.size(); ++n) {
      const SequenceData::Child child = seq.children[n];
      if (to < child.start) continue;
      // Held at the child's length, so a child that was jumped over still reaches its final state.
      const double cp = std::min(to - child.start, child.length);
      const Hot& ch = hot_[child.index];
      // A child already at this position is left alone, which spares finished ones another write
      // and on_update. One that has not started goes on even at position 0, so that it can start.
      if ((ch.flags & kStarted) && cp == ch.position) continue;
      Seek(child.index, cp);
      if (!Alive(i, serial)) return false;
    }
    for (size_t n = 0; n < seq.calls.size(); ++n) {
      const double time = seq.calls[n].time;
      // The range excludes from and includes to, so steps 0 to 1 and 1 to 2 fire a callback at
      // time 1 once, in the first step.
      if (silent_ || time <= from || time > to) continue;
      if (seq.calls[n].callback) Guarded("Tween callback", seq.calls[n].callback);
      if (!Alive(i, serial)) return false;
    }
    return true;
  }
  // Children are rewound in reverse order, so where several drive the same value the earliest one
  // writes last and its start value stands.
  for (size_t n = seq.children.size(); n-- > 0;) {
    const SequenceData::Child child = seq.children[n];
    const Hot& ch = hot_[child.index];
    if (!(ch.flags & kStarted) && ch.kind != Kind::Sequence) continue;  // never reached
    // A child that starts at 2 with length 1 goes to 0.4 for a target time of 2.4, and to 0, its
    // start, for 1.5.
    const double cp = std::clamp(to - child.start, 0.0, child.length);
    if (cp == ch.position) continue;
    Seek(child.index, cp);
    if (!Alive(i, serial)) return false;
  }
  for (size_t n = seq.calls.size(); n-- > 0;) {
    const double time = seq.calls[n].time;
    // Going back, the range excludes to and includes from: a callback at time 1 is passed over by
    // a step from 2 to 1 and fires in the next one down.
    if (silent_ || time <= to || time > from) continue;
    if (seq.calls[n].callback) seq.calls[n].callback();
    if (!Alive(i, serial)) return false;
  }
  return true;
}

void TweenManager::KillRecord(uint32_t i, bool quietly) {
  Hot& h = hot_[i];
  // A second kill stops here, so on_kill fires at most once, even when that callback kills the
  // tween again.
  if (!(h.flags & kAlive)) return;
  h.flags &= ~kAlive;
  if (h.kind == Kind::Sequence) {
    // Handles to nested tweens read as inactive at once; records go with the sequence's.
    for (const auto& child : cold_[i]->sequence.children) KillRecord(child.index, true);
  }
  if (quietly || silent_) return;
  // Freed by the next update, so the cold block outlives this call.
  const TweenCallback& cb = cold_[i]->on_kill;
  if (cb) Guarded("Tween callback", cb);
}

void TweenManager::CompleteRecord(uint32_t i) {
  Hot& h = hot_[i];
  // A nested tween is left to its sequence, and one that is complete does not fire on_complete
  // again.
  if ((h.flags & kComplete) || (h.flags & kNested)) return;
  const uint32_t serial = h.serial;
  if (h.loops >= 0) {
    Seek(i, FullLength(h));
    return;
  }
  // Endless: end the loop under way and call it complete.
  const double end = h.delay + static_cast<double>(h.duration) * (CompletedAt(h, h.position) + 1);
  if (!Seek(i, end)) return;
  // Seek never sees the end of an endless tween and clears this flag, so the rest of completion is
  // done by hand here.
  hot_[i].flags |= kComplete;
  if (!Fire(i, serial, &Cold::on_complete)) return;
  if (hot_[i].flags & kAutoKill) KillRecord(i, false);
}

// --- creation --------------------------------------------------------------

Tween TweenManager::To(float* value, float end, float duration) {
  const uint32_t i = Create(Kind::FloatPtr, 1, duration);
  // No owner is recorded for a plain pointer, so the value must outlive the tween unless an owner
  // is set on the handle.
  hot_[i].target = value;
  cold_[i]->target_id = value;
  cold_[i]->end[0] = end;
  return Handle(i);
}

Tween TweenManager::To(Vec2* value, Vec2 end, float duration) {
  const uint32_t i = Create(Kind::Vec2Ptr, 2, duration);
  hot_[i].target = value;
  cold_[i]->target_id = value;
  std::memcpy(cold_[i]->end, &end, sizeof end);
  return Handle(i);
}

Tween TweenManager::To(Vec3* value, Vec3 end, float duration) {
  const uint32_t i = Create(Kind::Vec3Ptr, 3, duration);
  hot_[i].target = value;
  cold_[i]->target_id = value;
  std::memcpy(cold_[i]->end, &end, sizeof end);
  return Handle(i);
}

Tween TweenManager::To(Color* value, Color end, float duration) {
  const uint32_t i = Create(Kind::ColorPtr, 4, duration);
  hot_[i].target = value;
  cold_[i]->target_id = value;
  // Copies the colour as four packed floats, in the same order in which Read and Write move them.
  std::memcpy(cold_[i]->end, &end, sizeof end);
  return Handle(i);
}

Tween TweenManager::Move(Transform& t, Vec3 end, float duration) {
  return Handle(CreateOnTransform(Kind::Position, t, end, duration));
}

Tween TweenManager::MoveLocal(Transform& t, Vec3 end, float duration) {
  return Handle(CreateOnTransform(Kind::LocalPosition, t, end, duration));
}

Tween TweenManager::Scale(Transform& t, Vec3 end, float duration) {
  return Handle(CreateOnTransform(Kind::LocalScale, t, end, duration));
}

Tween TweenManager::Rotate(Transform& t, Vec3 euler, float duration, RotateMode mode) {
  const uint32_t i = CreateOnTransform(Kind::Rotation, t, euler, duration);
  cold_[i]->rotate_mode = mode;
  return Handle(i);
}

Tween TweenManager::RotateLocal(Transform& t, Vec3 euler, float duration, RotateMode mode) {
  const uint32_t i = CreateOnTransform(Kind::LocalRotation, t, euler, duration);
  // Startup uses the mode to choose between the shortest turn and the plain difference; for local
  // rotations it also decides which angles Read returns as the start.
  cold_[i]->rotate_mode = mode;
  return Handle(i);
}

Tween TweenManager::PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato,
                                  float elasticity) {
  const uint32_t i = CreateOnTransform(Kind::PunchPosition, t, punch, duration);
  cold_[i]->vibrato = vibrato;
  // At 0 the punch swings only towards the given side; at 1 the swings back are damped no more
  // than the others.
  cold_[i]->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  return Handle(i);
}

Tween TweenManager::PunchScale(Transform& t, Vec3 punch, float duration, int vibrato,
                               float elasticity) {
  const uint32_t i = CreateOnTransform(Kind::PunchScale, t, punch, duration);
  cold_[i]->vibrato = vibrato;
  cold_[i]->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  return Handle(i);
}

Tween TweenManager::PunchRotation(Transform& t, Vec3 punch, float duration, int vibrato,
                                  float elasticity) {
  const uint32_t i = CreateOnTransform(Kind::PunchRotation, t, punch, duration);
  cold_[i]->vibrato = vibrato;
  cold_[i]->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  return Handle(i);
}

Tween TweenManager::Jump(Transform& t, Vec3 end, float power, int jumps, float duration) {
  const uint32_t i = CreateOnTransform(Kind::Jump, t, end, duration);
  cold_[i]->power = power;
  cold_[i]->jumps = std::max(1, jumps);
  return Handle(i);
}

Tween TweenManager::Path(Transform& t, std::span<const Vec3> waypoints, float duration,
                         PathType type, PathMode mode, int resolution) {
  // The end given here is not used; a path ends at its last waypoint.
  const uint32_t i = CreateOnTransform(Kind::Path, t, Vec3{}, duration);
  Cold& c = *cold_[i];
  // Copied, because they are needed again at the start, when the caller's span may be gone.
  c.waypoints.assign(waypoints.begin(), waypoints.end());
  c.path_type = type;
  c.path_mode = mode;
  c.resolution = std::max(1, resolution);
  return Handle(i);
}

Sequence TweenManager::NewSequence() {
  // Starts with no length and grows as tweens are added.
  const uint32_t i = Create(Kind::Sequence, 0, 0);
  return Sequence(i, hot_[i].serial);
}

Tween TweenManager::DelayedCall(float delay, TweenCallback callback, bool ignore_time_scale) {
  const uint32_t i = Create(Kind::Callback, 0, 0);
  Hot& h = hot_[i];
  // With no duration the full length is the delay, so Seek completes the tween on the first update
  // that reaches it, fires the callback and frees it through auto-kill. A negative delay counts as
  // 0.
  h.delay = std::max(0.0f, delay);
  if (ignore_time_scale) h.flags |= kIgnoreTimeScale;
  cold_[i]->on_complete = std::move(callback);
  return Handle(i);
}

void TweenManager::AddToSequence(uint32_t seq, Tween tween, double time, bool join) {
  Hot* child = Resolve(tween);
  if (!child || tween.index_ == seq) return;
  // One that has started has already taken its start values and may have played on its own clock.
  if (child->flags & (kNested | kStarted)) {
    Log::Warning("Tween: a tween can join one sequence, before it starts");
    return;
  }
  Cold& sc = *cold_[seq];
  Hot& sh = hot_[seq];
  if (sh.flags & kStarted) {
    Log::Warning("Tween: a sequence cannot grow once it has started");
    return;
  }
  // From here on Update drops the tween's own list entry and the sequence alone moves it.
  child->flags |= kNested;
  if (child->loops < 0) child->loops = 1;  // an endless child would never let the sequence end
  cold_[tween.index_]->parent = static_cast<int32_t>(seq);
  // Taken once, with the child's delay and loops included, so both must be set before it is added.
  const double length = FullLength(*child);
  // A negative time appends. In a sequence of length 2, a child of length 1.5 then starts at 2 and
  // stretches it to 3.5; joined, it starts with the child added last.
  const double start = join ? sc.sequence.last_start : time < 0 ? sh.duration : time;
  sc.sequence.children.push_back({tween.index_, start, length});
  sc.sequence.last_start = start;
  sh.duration = static_cast<float>(std::max<double>(sh.duration, start + length));
  sh.inv_duration = sh.duration > 0 ? 1.0f / sh.duration : 0.0f;
  // The first child with a target lends it to the sequence, so killing by that target finds the
  // whole sequence.
  if (!sc.target_id) sc.target_id = cold_[tween.index_]->target_id;
}

// --- manager-wide control --------------------------------------------------

namespace {
// A snapshot of both lists: callbacks may create or kill tweens meanwhile.
template <class EntryT, class F>
void ForEachListed(const std::vector<EntryT>& a, const std::vector<EntryT>& b, F&& f) {
  std::vector<EntryT> all(a);
  all.insert(all.end(), b.begin(), b.end());
  for (const EntryT& e : all) f(e);
}
}  // namespace

int TweenManager::KillAll(bool complete) {
  int n = 0;
  ForEachListed(active_, pending_, [&](const Entry& e) {
    // Checked at each step and not beforehand, since the callback of an earlier kill may have
    // ended this tween.
    if (!TopLevel(e)) return;
    Tween(e.index, e.serial).Kill(complete);
    ++n;
  });
  return n;
}

int TweenManager::Kill(const void* target, bool complete) {
  int n = 0;
  ForEachListed(active_, pending_, [&](const Entry& e) {
    // The target is compared as a bare address and not followed, so it may point to something
    // already destroyed.
    if (!TopLevel(e) || cold_[e.index]->target_id != target) return;
    Tween(e.index, e.serial).Kill(complete);
    ++n;
  });
  return n;
}

int TweenManager::KillId(int64_t id, bool complete) {
  int n = 0;
  ForEachListed(active_, pending_, [&](const Entry& e) {
    // The separate flag lets 0 serve as a real id, apart from tweens that have none.
    if (!TopLevel(e) || !cold_[e.index]->has_id || cold_[e.index]->id != id) return;
    Tween(e.index, e.serial).Kill(complete);
    ++n;
  });
  return n;
}

int TweenManager::PauseAll() {
  int n = 0;
  // No callbacks run here, so the lists are walked directly without a snapshot. Only tweens that
  // were not paused yet are counted.
  for (const auto* list : {&active_, &pending_}) {
    for (const Entry& e : *list) {
      if (!TopLevel(e) || (hot_[e.index].flags & kPaused)) continue;
      hot_[e.index].flags |= kPaused;
      ++n;
    }
  }
  return n;
}

int TweenManager::PlayAll() {
  int n = 0;
  for (const auto* list : {&active_, &pending_}) {
    for (const Entry& e : *list) {
      if (!TopLevel(e) || !(hot_[e.index].flags & kPaused)) continue;
      // The position was kept during the pause, so the tween goes on from where it stopped.
      hot_[e.index].flags &= ~kPaused;
      ++n;
    }
  }
  return n;
}

std::vector<Tween> TweenManager::PausedTweens() const {
  std::vector<Tween> out;
  for (const auto* list : {&active_, &pending_}) {
    for (const Entry& e : *list) {
      const Hot* h = TopLevel(e);
      if (h && (h->flags & kPaused)) out.push_back(Tween(e.index, e.serial));
    }
  }
  return out;
}

int TweenManager::PlayingCount() const {
  int n = 0;
  for (const auto* list : {&active_, &pending_}) {
    for (const Entry& e : *list) {
      const Hot* h = TopLevel(e);
      // A tween still in its delay, or waiting for its first update, counts as playing.
      if (h && !(h->flags & (kPaused | kComplete))) ++n;
    }
  }
  return n;
}

int TweenManager::ActiveCount() const {
  int n = 0;
  for (const auto* list : {&active_, &pending_}) {
    // Paused tweens count too, as do finished ones kept because auto-kill is off.
    for (const Entry& e : *list) n += TopLevel(e) ? 1 : 0;
  }
  return n;
}

bool TweenManager::IsTweening(const void* target) const {
  for (const auto* list : {&active_, &pending_}) {
    for (const Entry& e : *list) {
      const Hot* h = TopLevel(e);
      // Nested tweens are not looked at; a sequence answers for the one target it carries.
      if (h && !(h->flags & (kPaused | kComplete)) && cold_[e.index]->target_id == target)
        return true;
    }
  }
  return false;
}

}  // namespace platform
