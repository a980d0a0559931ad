/*
 * Implements the tween and sequence handles as thin front ends to records held by the
 * TweenManager. A handle carries an index and a serial; once resolved, the index reaches the hot
 * record (timing, flags, values) and the cold one (callbacks, target, end values, sequence
 * contents). Settings write straight into those records, and those that change the ease, loops or
 * update callback then call RefreshFast so that the record's cached state matches. Playback
 * control goes through the manager's seek, render, complete and kill routines. A tween nested in a
 * sequence ignores calls that would break the parent's timeline, such as delay, loops, pause and
 * kill.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <limits>

#include "platform/tween/tween_manager.h"

namespace platform {

// Every call resolves the handle first; a stale handle (or no live manager)
// makes it a no-op. Settings return the handle itself.

bool Tween::IsActive() const {
  const TweenManager* m = TweenManager::Current();
  return m && m->Resolve(*this);
}

// Looks at flags alone, so a tween still waiting out its delay counts as playing.
bool Tween::IsPlaying() const {
  const TweenManager* m = TweenManager::Current();
  const auto* h = m ? m->Resolve(*this) : nullptr;
  return h && !(h->flags & (TweenManager::kPaused | TweenManager::kComplete));
}

bool Tween::IsComplete() const {
  const TweenManager* m = TweenManager::Current();
  const auto* h = m ? m->Resolve(*this) : nullptr;
  return h && (h->flags & TweenManager::kComplete);
}

// The position includes the delay: with a delay of 0.5 and a position of 0.8 this gives 0.3, and
// during the delay it gives 0.
float Tween::Elapsed() const {
  const TweenManager* m = TweenManager::Current();
  const auto* h = m ? m->Resolve(*this) : nullptr;
  return h ? static_cast<float>(std::max(0.0, h->position - h->delay)) : 0.0f;
}

// The delay is not part of the result. A duration of 2 with 3 loops gives 6 when loops are
// included, and endless loops give infinity.
float Tween::Duration(bool include_loops) const {
  const TweenManager* m = TweenManager::Current();
  const auto* h = m ? m->Resolve(*this) : nullptr;
  if (!h) return 0;
  if (!include_loops) return h->duration;
  if (h->loops < 0) return std::numeric_limits<float>::infinity();
  return h->duration * static_cast<float>(h->loops);
}

int Tween::CompletedLoops() const {
  const TweenManager* m = TweenManager::Current();
  const auto* h = m ? m->Resolve(*this) : nullptr;
  return h ? m->CompletedAt(*h, h->position) : 0;
}

const void* Tween::target() const {
  const TweenManager* m = TweenManager::Current();
  return m && m->Resolve(*this) ? m->cold_[index_]->target_id : nullptr;
}

Tween Tween::SetEase(Ease ease) {
  TweenManager* m = TweenManager::Current();
  if (auto* h = m ? m->Resolve(*this) : nullptr) {
    // Custom needs a function, which this overload does not receive, so it falls back to Linear.
    h->ease = ease == Ease::Custom ? Ease::Linear : ease;
    m->RefreshFast(*h);
  }
  return *this;
}

Tween Tween::SetEase(EaseFunction curve) {
  TweenManager* m = TweenManager::Current();
  if (auto* h = m ? m->Resolve(*this) : nullptr) {
    // The curve must be tested before the move below, which leaves it in an unspecified state. An
    // empty function selects Linear.
    h->ease = curve ? Ease::Custom : Ease::Linear;
    m->cold_[index_]->custom_ease = std::move(curve);
    m->RefreshFast(*h);
  }
  return *this;
}

Tween Tween::SetDelay(float seconds) {
  TweenManager* m = TweenManager::Current();
  if (auto* h = m ? m->Resolve(*this) : nullptr) {
    if (!(h->flags & TweenManager::kNested)) h->delay = std::max(0.0f, seconds);
  }
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) {
  TweenManager* m = TweenManager::Current();
  if (auto* h = m ? m->Resolve(*this) : nullptr) {
    if (h->flags & TweenManager::kNested) return *this;  // its length is fixed in the sequence
    // Any negative count is stored as -1, meaning endless, and 0 is raised to 1 so that the tween
    // plays at least once.
    h->loops = count < 0 ? -1 : std::max(1, count);
    h->loop_type = type;
    m->RefreshFast(*h);
  }
  return *this;
}

Tween Tween::SetUpdate(bool ignore_time_scale) {
  TweenManager* m = TweenManager::Current();
  if (auto* h = m ? m->Resolve(*this) : nullptr) {
    h->flags = ignore_time_scale ? (h->flags | TweenManager::kIgnoreTimeScale)
                                 : (h->flags & ~TweenManager::kIgnoreTimeScale);
  }
  return *this;
}

Tween Tween::SetRelative(bool relative) {
  TweenManager* m = TweenManager::Current();
  if (auto* h = m ? m->Resolve(*this) : nullptr) {
    h->flags =
        relative ? (h->flags | TweenManager::kRelative) : (h->flags & ~TweenManager::kRelative);
  }
  return *this;
}

// Turns the tween round: the end value becomes the start, and the value read from the target now
// becomes the end. It must come before the tween starts. Punch and path tweens are left alone, as
// are records with no value components.
Tween Tween::From() {
  TweenManager* m = TweenManager::Current();
  auto* h = m ? m->Resolve(*this) : nullptr;
  if (!h || !h->dims || (h->flags & TweenManager::kStarted)) return *this;
  using K = TweenManager::Kind;
  if (h->kind == K::PunchPosition || h->kind == K::PunchScale || h->kind == K::PunchRotation ||
      h->kind == K::Path)
    return *this;
  auto& c = *m->cold_[index_];
  float current[4] = {};
  m->Read(index_, current);
  const bool relative = h->flags & TweenManager::kRelative;
  // With a current value of 5 and an end of 2, the tween runs from 2 to 5; if relative, it runs
  // from 7 to 5.
  for (int j = 0; j < h->dims; ++j) {
    h->from[j] = relative ? current[j] + c.end[j] : c.end[j];
    c.end[j] = current[j];
  }
  // The end is now an absolute value, so the relative flag has to go or the offset would be
  // applied again. kHasStart marks the start as given.
  h->flags = (h->flags | TweenManager::kHasStart) & ~TweenManager::kRelative;
  // The target jumps to the start value at once, even when a delay is set.
  m->Write(index_, h->from);
  return *this;
}

Tween Tween::From(float start) {
  return StartAt(&start, 1);
}
Tween Tween::From(Vec2 start) {
  const float v[2] = {start.x, start.y};
  return StartAt(v, 2);
}
Tween Tween::From(Vec3 start) {
  const float v[3] = {start.x, start.y, start.z};
  return StartAt(v, 3);
}
Tween Tween::From(Color start) {
  const float v[4] = {start.r, start.g, start.b, start.a};
  return StartAt(v, 4);
}

Tween Tween::StartAt(const float* v, int count) {
  if (TweenManager* m = TweenManager::Current()) m->SetStart(*this, v, count);
  return *this;
}

// Gives an explicit start while leaving the end and the relative flag as they are. Like From
// without arguments, it has no effect once the tween has started, and it writes the start to the
// target immediately.
void TweenManager::SetStart(const Tween& t, const float* v, int count) {
  Hot* h = Resolve(t);
  if (!h || !h->dims || (h->flags & kStarted)) return;
  if (h->kind == Kind::PunchPosition || h->kind == Kind::PunchScale ||
      h->kind == Kind::PunchRotation || h->kind == Kind::Path)
    return;
  // Surplus components are dropped, and a start with too few leaves the remaining ones unchanged:
  // a Vec2 on a three-component tween sets the first two.
  for (int j = 0; j < std::min<int>(count, h->dims); ++j) h->from[j] = v[j];
  h->flags |= kHasStart;
  Write(t.index_, h->from);
}

Tween Tween::SetTarget(const void* target) {
  TweenManager* m = TweenManager::Current();
  if (m && m->Resolve(*this)) m->cold_[index_]->target_id = target;
  return *this;
}

Tween Tween::SetId(int64_t id) {
  TweenManager* m = TweenManager::Current();
  if (m && m->Resolve(*this)) {
    m->cold_[index_]->id = id;
    m->cold_[index_]->has_id = true;
  }
  return *this;
}

Tween Tween::SetOwner(Ref<Object> owner) {
  TweenManager* m = TweenManager::Current();
  if (auto* h = m ? m->Resolve(*this) : nullptr) {
    // The key keeps slot and generation, so an owner already gone still
    // counts (the tween then dies at its first update).
    h->owner_slot = static_cast<uint32_t>(owner.Key() >> 32);
    // The cast keeps the low 32 bits of the key, the generation; the shift above took the slot
    // from the high half.
    h->owner_generation = static_cast<uint32_t>(owner.Key());
  }
  return *this;
}

Tween Tween::SetSnapping(bool snapping) {
  TweenManager* m = TweenManager::Current();
  if (auto* h = m ? m->Resolve(*this) : nullptr) {
    h->flags =
        snapping ? (h->flags | TweenManager::kSnapping) : (h->flags & ~TweenManager::kSnapping);
  }
  return *this;
}

Tween Tween::SetAutoKill(bool auto_kill) {
  TweenManager* m = TweenManager::Current();
  if (auto* h = m ? m->Resolve(*this) : nullptr) {
    h->flags =
        auto_kill ? (h->flags | TweenManager::kAutoKill) : (h->flags & ~TweenManager::kAutoKill);
  }
  return *this;
}

Tween Tween::OnStart(TweenCallback callback) {
  TweenManager* m = TweenManager::Current();
  if (m && m->Resolve(*this)) m->cold_[index_]->on_start = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(TweenCallback callback) {
  TweenManager* m = TweenManager::Current();
  if (auto* h = m ? m->Resolve(*this) : nullptr) {
    // The flag follows the update callback alone, and it must be set before the callback is moved
    // away. Passing an empty callback clears it.
    h->flags = callback ? (h->flags | TweenManager::kHasCallbacks)
                        : (h->flags & ~TweenManager::kHasCallbacks);
    m->cold_[index_]->on_update = std::move(callback);
    m->RefreshFast(*h);
  }
  return *this;
}

Tween Tween::OnStepComplete(TweenCallback callback) {
  TweenManager* m = TweenManager::Current();
  if (m && m->Resolve(*this)) m->cold_[index_]->on_step = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(TweenCallback callback) {
  TweenManager* m = TweenManager::Current();
  if (m && m->Resolve(*this)) m->cold_[index_]->on_complete = std::move(callback);
  return *this;
}

Tween Tween::OnKill(TweenCallback callback) {
  TweenManager* m = TweenManager::Current();
  if (m && m->Resolve(*this)) m->cold_[index_]->on_kill = std::move(callback);
  return *this;
}

// With `complete` set, the tween is first brought to its end. A nested tween is refused because
// its sequence owns it.
void Tween::Kill(bool complete) {
  TweenManager* m = TweenManager::Current();
  auto* h = m ? m->Resolve(*this) : nullptr;
  if (!h || (h->flags & TweenManager::kNested)) return;
  if (complete) m->CompleteRecord(index_);
  // Resolved a second time because completing may already have released the record, and the index
  // must not then be used to kill another tween.
  if (m->Resolve(*this)) m->KillRecord(index_, false);
}

void Tween::Complete() {
  TweenManager* m = TweenManager::Current();
  if (m && m->Resolve(*this)) m->CompleteRecord(index_);
}

void Tween::Pause() {
  TweenManager* m = TweenManager::Current();
  if (auto* h = m ? m->Resolve(*this) : nullptr) {
    if (!(h->flags & TweenManager::kNested)) h->flags |= TweenManager::kPaused;
  }
}

// Lifts the pause only: a finished tween stays complete until Restart clears that flag.
void Tween::Play() {
  TweenManager* m = TweenManager::Current();
  if (auto* h = m ? m->Resolve(*this) : nullptr) h->flags &= ~TweenManager::kPaused;
}

void Tween::Restart() {
  TweenManager* m = TweenManager::Current();
  auto* h = m ? m->Resolve(*this) : nullptr;
  if (!h || (h->flags & TweenManager::kNested)) return;
  // Back to the start values without callbacks, then play from the top.
  const bool was_silent = m->silent_;
  m->silent_ = true;
  // A tween that never started has applied no progress, so there is nothing to rewind. A sequence
  // has no value of its own and rewinds its children from its full duration back to 0.
  if (h->flags & TweenManager::kStarted) {
    if (h->kind == TweenManager::Kind::Sequence) {
      m->SeekChildren(index_, h->duration, 0);
    } else {
      m->Render(index_, 0, 0, 0, 0, false);
    }
  }
  m->silent_ = was_silent;
  // Rendering or seeking can run setters that create tweens and so move the hot records; the
  // pointer is fetched again before use.
  h = &m->hot_[index_];
  // Position 0 lies before the delay, so the delay is waited out again.
  h->position = 0;
  // Clearing kStartFired lets the start callback fire again on the new run.
  h->flags &= ~(TweenManager::kComplete | TweenManager::kPaused | TweenManager::kStartFired);
  // Only a sequence loses kStarted. Other tweens keep it, so From still has no effect on them
  // after a restart.
  if (h->kind == TweenManager::Kind::Sequence) h->flags &= ~TweenManager::kStarted;
  m->RefreshFast(*h);
}

// Takes time without the delay, matching Elapsed: with a delay of 0.5, Goto(1) seeks to position
// 1.5. Negative times go to the start of the play time.
void Tween::Goto(float seconds) {
  TweenManager* m = TweenManager::Current();
  auto* h = m ? m->Resolve(*this) : nullptr;
  if (!h || (h->flags & TweenManager::kNested)) return;
  m->Seek(index_, h->delay + std::max(0.0f, seconds));
}

// --- sequences ---------------------------------------------------------------

Sequence& Sequence::Append(Tween tween) {
  // The time of -1 asks for the end of the timeline; Insert clamps its time to 0 or more, so the
  // two cannot be confused.
  if (TweenManager* m = TweenManager::Current(); m && m->Resolve(*this))
    m->AddToSequence(index_, tween, -1, false);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  // The final argument selects the start time of the tween added last.
  if (TweenManager* m = TweenManager::Current(); m && m->Resolve(*this))
    m->AddToSequence(index_, tween, 0, true);
  return *this;
}

Sequence& Sequence::Insert(float time, Tween tween) {
  if (TweenManager* m = TweenManager::Current(); m && m->Resolve(*this))
    m->AddToSequence(index_, tween, std::max(0.0f, time), false);
  return *this;
}

// Adds no child, only length: a sequence of 1 second becomes 1.5 after an interval of 0.5, and the
// next Append starts there. Negative intervals count as 0.
Sequence& Sequence::AppendInterval(float seconds) {
  TweenManager* m = TweenManager::Current();
  if (auto* h = m ? m->Resolve(*this) : nullptr) {
    h->duration += std::max(0.0f, seconds);
    // The inverse must be kept in step with the duration; an empty timeline gets 0 rather than a
    // division by zero.
    h->inv_duration = h->duration > 0 ? 1.0f / h->duration : 0.0f;
  }
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  TweenManager* m = TweenManager::Current();
  auto* h = m ? m->Resolve(*this) : nullptr;
  if (!h || seconds <= 0) return *this;
  auto& seq = m->cold_[index_]->sequence;
  for (auto& child : seq.children) child.start += seconds;
  for (auto& call : seq.calls) call.time += seconds;
  // Moves with the children so that a later Join still lines up with the last tween: a start of 1
  // becomes 1.5 after prepending 0.5.
  seq.last_start += seconds;
  h->duration += seconds;
  // No zero test is needed, since `seconds` is positive by this point.
  h->inv_duration = 1.0f / h->duration;
  return *this;
}

// The callback is pinned to the present end of the timeline. It adds no length, and tweens
// appended later do not push it back.
Sequence& Sequence::AppendCallback(TweenCallback callback) {
  TweenManager* m = TweenManager::Current();
  if (auto* h = m ? m->Resolve(*this) : nullptr)
    m->cold_[index_]->sequence.calls.push_back({h->duration, std::move(callback)});
  return *this;
}

Sequence& Sequence::InsertCallback(float time, TweenCallback callback) {
  TweenManager* m = TweenManager::Current();
  if (auto* h = m ? m->Resolve(*this) : nullptr) {
    time = std::max(0.0f, time);
    m->cold_[index_]->sequence.calls.push_back({time, std::move(callback)});
    // A callback past the end stretches the timeline so that it can be reached: at time 2 in a 1
    // second sequence, the duration becomes 2.
    if (time > h->duration) {
      h->duration = time;
      h->inv_duration = 1.0f / h->duration;
    }
  }
  return *this;
}

}  // namespace platform
