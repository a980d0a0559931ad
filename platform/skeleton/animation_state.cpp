/*
 * Plays a skeleton's animations on independent tracks and blends the result into its bones and
 * slots. Each track owns its current entry, and that entry owns the chain of older entries it is
 * still mixing from, so ownership runs from newest to oldest. Set, Add, Clear and Update first
 * change the tracks and post events to one shared list; Drain then delivers the list, which is why
 * a track pointer or reference must not be used after Drain. Update moves time forward, and Apply
 * reads the resulting times and weights to pose a skeleton without changing any entry. Handles
 * share the entry records with the state and go on reading them after the state has let go.
 */
#include "platform/skeleton/animation_state.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/log/log.h"
#include "platform/skeleton/skeleton.h"

namespace platform {
namespace {

using Phase = TrackEntryData::Phase;

// Length of one pass in track time. It can be zero or negative when the range is empty or
// reversed, so callers test for span <= 0 before dividing by it.
float Duration(const TrackEntryData& e) {
  // An empty animation lasts its fade.
  return e.animation ? e.animationEnd - e.animationStart : e.mixDuration;
}

// Weight of an entry over the older ones in its chain: 0.05 s into a 0.2 s mix gives 0.25. A zero
// duration returns 1 at once, which also avoids dividing by zero.
float MixAlpha(const TrackEntryData& e) {
  return e.mixDuration <= 0 ? 1.0f : std::min(1.0f, e.mixTime / e.mixDuration);
}

// At full weight the target is returned as it stands, so a finished blend carries no rounding and
// no trace of the starting angle.
float LerpAngle(float from, float to, float t) {
  return t >= 1 ? to : from + mathf::DeltaAngle(from, to) * t;
}

// Maps track time into the played range. With a range of 0.5 to 2.5 and a track time of 5, a
// looping entry samples at 0.5 + fmod(5, 2) = 1.5, while a non-looping one holds 2.5. Negative
// track time counts as 0, and an empty range holds its start.
float AnimationTime(const TrackEntryData& e) {
  const float span = e.animationEnd - e.animationStart;
  const float t = std::max(e.trackTime, 0.0f);
  if (span <= 0) return e.animationStart;
  if (e.loop) return e.animationStart + std::fmod(t, span);
  return std::min(e.animationStart + t, e.animationEnd);
}

// animationName returns a reference, so the empty handle needs a string that outlives the call.
const std::string kNoName;

}  // namespace

// --- TrackEntry ----------------------------------------------------------------

TrackEntryData* TrackEntry::live() const {
  // Setters and listener accessors go through here, so they ignore a disposed record. Most getters
  // read the record directly and still report its last values after disposal.
  return d_ && d_->phase != Phase::Disposed ? d_.get() : nullptr;
}

TrackEntry::operator bool() const {
  return live() != nullptr;
}

const std::string& TrackEntry::animationName() const {
  return d_ ? d_->name : kNoName;
}
bool TrackEntry::isEmptyAnimation() const {
  return !d_ || !d_->animation;
}
int TrackEntry::trackIndex() const {
  return d_ ? d_->track : -1;
}
bool TrackEntry::loop() const {
  return d_ && d_->loop;
}
void TrackEntry::loop(bool value) {
  if (auto* e = live()) e->loop = value;
}
float TrackEntry::timeScale() const {
  return d_ ? d_->timeScale : 1.0f;
}
void TrackEntry::timeScale(float value) {
  if (auto* e = live()) e->timeScale = value;
}
float TrackEntry::trackTime() const {
  return d_ ? d_->trackTime : 0.0f;
}
void TrackEntry::trackTime(float value) {
  if (auto* e = live()) {
    // An entry that has not been advanced keeps lastTrackTime at -1, because Start and
    // FireTimeline use the negative value as the mark of an entry that has not played yet.
    e->trackTime = value;
    // Events are passed from here on; a jump does not replay what it skipped.
    if (e->lastTrackTime >= 0) e->lastTrackTime = value;
  }
}
float TrackEntry::animationStart() const {
  return d_ ? d_->animationStart : 0.0f;
}
void TrackEntry::animationStart(float value) {
  if (auto* e = live()) e->animationStart = value;
}
float TrackEntry::animationEnd() const {
  return d_ ? d_->animationEnd : 0.0f;
}
void TrackEntry::animationEnd(float value) {
  if (auto* e = live()) e->animationEnd = value;
}
float TrackEntry::animationTime() const {
  return d_ ? AnimationTime(*d_) : 0.0f;
}
float TrackEntry::delay() const {
  return d_ ? d_->delay : 0.0f;
}
void TrackEntry::delay(float value) {
  auto* e = live();
  // Once the entry has started, startAt is no longer consulted, so only a queued entry can be
  // moved. The start shifts by the difference: startAt 3 with delay 1 becomes 3.5 when the delay
  // is set to 1.5.
  if (!e || e->phase != Phase::Queued) return;
  e->startAt += value - e->delay;
  e->delay = value;
}
float TrackEntry::mixDuration() const {
  return d_ ? d_->mixDuration : 0.0f;
}
void TrackEntry::mixDuration(float value) {
  if (auto* e = live()) e->mixDuration = std::max(0.0f, value);
}
float TrackEntry::mixTime() const {
  return d_ ? d_->mixTime : 0.0f;
}
float TrackEntry::alpha() const {
  return d_ ? d_->alpha : 0.0f;
}
void TrackEntry::alpha(float value) {
  if (auto* e = live()) e->alpha = mathf::Clamp01(value);
}
bool TrackEntry::isComplete() const {
  const auto* e = live();
  if (!e) return true;
  const float span = Duration(*e);
  // A zero-length entry would satisfy trackTime >= span before its first update, so it counts as
  // complete only after FireTimeline has recorded an advance.
  return span <= 0 ? e->lastTrackTime >= 0 : e->trackTime >= span;
}
bool TrackEntry::isEnded() const {
  return !d_ || d_->phase == Phase::Ended || d_->phase == Phase::Disposed;
}
bool TrackEntry::isCurrent() const {
  return d_ && d_->phase == Phase::Current;
}

namespace {
// Listeners given to a stale handle land here and are dropped on the next use.
template <class E>
E& Throwaway() {
  // One sink exists per event type, shared by all stale handles, so the returned reference stays
  // valid for the caller to add to.
  static E sink;
  sink.Clear();
  return sink;
}
}  // namespace

Event<TrackEntry>& TrackEntry::start() {
  auto* e = live();
  return e ? e->onStart : Throwaway<Event<TrackEntry>>();
}
Event<TrackEntry>& TrackEntry::interrupt() {
  auto* e = live();
  return e ? e->onInterrupt : Throwaway<Event<TrackEntry>>();
}
Event<TrackEntry>& TrackEntry::end() {
  auto* e = live();
  return e ? e->onEnd : Throwaway<Event<TrackEntry>>();
}
Event<TrackEntry>& TrackEntry::complete() {
  auto* e = live();
  return e ? e->onComplete : Throwaway<Event<TrackEntry>>();
}
// The phase turns to Disposed after the dispose listeners have run, so inside such a listener the
// handle is still live.
Event<TrackEntry>& TrackEntry::dispose() {
  auto* e = live();
  return e ? e->onDispose : Throwaway<Event<TrackEntry>>();
}
Event<TrackEntry, const EventKey&>& TrackEntry::event() {
  auto* e = live();
  return e ? e->onEvent : Throwaway<Event<TrackEntry, const EventKey&>>();
}

// --- AnimationState ------------------------------------------------------------

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : SkeletonData::Empty()) {
  // The mix settings are copied from the shared data, so later changes through defaultMix or
  // SetMix affect this state alone.
  default_mix_ = data_->defaultMix();
  for (const auto& m : data_->mixes()) SetMix(m.from, m.to, m.duration);
}

// Clearing the shared alive flag tells a Drain further up the call stack, which holds its own
// reference to the flag, that a listener has destroyed the state.
AnimationState::~AnimationState() {
  *alive_ = false;
  // Handles may outlive the state: they read as disposed. Listeners are
  // dropped without a call (they might reach into what is being torn down)
  // and so are the cycles a listener holding its own entry would make.
  auto release = [](const EntryPtr& e) {
    for (auto* p = e.get(); p; p = p->mixingFrom.get()) {
      p->phase = Phase::Disposed;
      p->onStart.Clear(), p->onInterrupt.Clear(), p->onEnd.Clear();
      p->onComplete.Clear(), p->onDispose.Clear(), p->onEvent.Clear();
    }
  };
  for (Track& t : tracks_) {
    release(t.current);
    for (auto& q : t.queue) release(q);
  }
  // Entries already taken off their track, such as dropped queue entries, are reachable only
  // through their undelivered events.
  for (auto& p : pending_) release(p.entry);
}

const Animation* AnimationState::Find(std::string_view name) const {
  const Animation* a = data_->FindAnimation(name);
  if (!a) Log::Error("Skeleton '" + data_->name() + "': no animation '" + std::string(name) + "'");
  return a;
}

// Growing the vector may move all tracks, so a returned pointer holds only until the next call
// that can add one. Asking for track 3 when one track exists creates tracks 1 to 3, the first two
// of them idle.
AnimationState::Track* AnimationState::TrackAt(int track) {
  if (track < 0) {
    Log::Error("Skeleton '" + data_->name() + "': no track " + std::to_string(track));
    return nullptr;
  }
  if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
  return &tracks_[track];
}

AnimationState::EntryPtr AnimationState::NewEntry(int track, const Animation* animation,
                                                  bool loop) {
  auto e = std::make_shared<TrackEntryData>();
  // The entry does not own the animation; the pointer relies on data_ being held for the life of
  // the state.
  e->animation = animation;
  e->track = track;
  e->loop = loop;
  // An empty animation keeps the name "" and a zero range, and Duration falls back to its mix
  // duration.
  if (animation) {
    e->name = animation->name;
    e->animationEnd = animation->duration;
  }
  return e;
}

TrackEntry AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  const Animation* a = Find(name);
  if (!a || track < 0) return {};
  return SetEntry(track, NewEntry(track, a, loop), false);
}

TrackEntry AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  const Animation* a = Find(name);
  if (!a || track < 0) return {};
  return QueueEntry(track, NewEntry(track, a, loop), delay, false);
}

TrackEntry AnimationState::SetEmptyAnimation(int track, float mix_duration) {
  if (track < 0) return {};
  auto e = NewEntry(track, nullptr, false);
  e->mixDuration = std::max(0.0f, mix_duration);
  // The flag keeps the caller's fade length instead of replacing it with the per-pair mix.
  return SetEntry(track, std::move(e), true);
}

TrackEntry AnimationState::AddEmptyAnimation(int track, float mix_duration, float delay) {
  if (track < 0) return {};
  auto e = NewEntry(track, nullptr, false);
  e->mixDuration = std::max(0.0f, mix_duration);
  return QueueEntry(track, std::move(e), delay, true);
}

TrackEntry AnimationState::SetEntry(int index, EntryPtr entry, bool keep_mix) {
  Track* track = TrackAt(index);
  if (!track) return {};
  // Dropping the queue first puts the dispose events of the unplayed entries ahead of the
  // interrupt and start events that Start posts.
  DisposeQueue(*track);
  // The lookup must come before Start, which replaces track->current and with it the name being
  // mixed from.
  if (!keep_mix)
    entry->mixDuration = track->current ? GetMix(track->current->name, entry->name) : 0;
  Start(*track, entry, 0);
  // Unless a delivery is already running, the start event goes out here, before the caller
  // receives the handle. A start listener added to the returned handle therefore comes after it.
  Drain();
  return TrackEntry(std::move(entry));
}

TrackEntry AnimationState::QueueEntry(int index, EntryPtr entry, float delay, bool keep_mix) {
  Track* track = TrackAt(index);
  if (!track) return {};
  // The new entry is timed against whatever will play just before it: the last queued entry, or
  // the current one when the queue is empty.
  const TrackEntryData* last =
      track->queue.empty() ? track->current.get() : track->queue.back().get();
  if (!last) {
    if (delay <= 0) return SetEntry(index, std::move(entry), keep_mix);
    // The wait is measured from this call, not from when the track last became empty.
    track->idleTime = 0;
    entry->delay = entry->startAt = delay;
  } else {
    if (!keep_mix) entry->mixDuration = GetMix(last->name, entry->name);
    // A queued predecessor has not started, so its track time will begin near zero and the delay
    // counts from there.
    const float base = last->phase == Phase::Current ? last->trackTime : 0.0f;
    float start_at;
    if (delay > 0) {
      start_at = base + delay;
    } else {
      const float span = Duration(*last);
      float end = span;
      // The end of the loop now playing: with a span of 2 and a base of 5 this is (2 + 1) * 2 = 6.
      // A predecessor that is still queued has base 0 and so plays one full loop.
      if (last->loop && span > 0) end = (std::floor(base / span) + 1) * span;
      // With that end of 6, a delay of -0.5 gives 5.5. The lower bound matters for a non-looping
      // entry that is long finished: span 2 at base 5 would give 1.5, and is raised to 5 so that
      // the start is due at the next update.
      start_at = std::max(base, end + delay);
    }
    entry->startAt = start_at;
    // The resolved delay is stored, not the argument, so that the delay setter can shift startAt
    // by a plain difference.
    entry->delay = start_at - base;
  }
  track->queue.push_back(entry);
  Drain();
  return TrackEntry(std::move(entry));
}

// Makes the entry current and links the old one behind it. The overshoot is the time in seconds by
// which the start was missed, before any entry time scale, so a late frame does not delay the
// animation.
void AnimationState::Start(Track& track, EntryPtr entry, float overshoot) {
  EntryPtr prev = std::move(track.current);
  if (prev) {
    Post(EventType::Interrupt, prev);
    if (prev->lastTrackTime < 0) {
      // Replaced before it was ever applied: it leaves no pose to mix from,
      // so the new entry takes over its mix instead of chaining through it.
      entry->mixingFrom = std::move(prev->mixingFrom);
      prev->phase = Phase::Ended;
      Post(EventType::End, prev);
      Post(EventType::Dispose, prev);
    } else {
      // The old entry is kept alive by the new one's mixingFrom, together with any chain it was
      // itself mixing from.
      prev->phase = Phase::MixingOut;
      entry->mixingFrom = std::move(prev);
    }
  }
  entry->phase = Phase::Current;
  entry->trackTime = overshoot * entry->timeScale;
  // Mixing runs in unscaled entry time, so an overshoot of 0.1 on an entry with time scale 0.5
  // gives a track time of 0.05 but a mix time of 0.1.
  entry->mixTime = overshoot;
  // The first FireTimeline then covers the range from -1, which includes a key at time 0 and the
  // keys passed during the overshoot.
  entry->lastTrackTime = -1;
  track.current = entry;
  Post(EventType::Start, entry);
}

// Ends the given entry and everything older, newest first. Taking the pointer by value lets the
// caller hand over the chain; the posted events keep each record alive until they are delivered.
void AnimationState::EndChain(EntryPtr from) {
  while (from) {
    from->phase = Phase::Ended;
    Post(EventType::End, from);
    Post(EventType::Dispose, from);
    from = std::move(from->mixingFrom);
  }
}

void AnimationState::DisposeQueue(Track& track) {
  for (auto& q : track.queue) {
    // A dropped entry never became current, so it gets no end event, but its handle must already
    // read as ended.
    q->phase = Phase::Ended;
    Post(EventType::Dispose, q);
  }
  track.queue.clear();
}

void AnimationState::ClearTrack(int index) {
  if (index < 0 || static_cast<size_t>(index) >= tracks_.size()) return;
  Track& track = tracks_[index];
  DisposeQueue(track);
  EndChain(std::move(track.current));
  track.current.reset();
  track.idleTime = 0;
  Drain();
}

void AnimationState::ClearTracks() {
  const bool outer = !draining_;
  // With the flag set, the Drain inside each ClearTrack returns at once, so no listener sees some
  // tracks cleared and others not. When called from a listener, the delivery already running picks
  // up the events.
  draining_ = true;  // one delivery pass for all tracks
  for (int i = 0; i < trackCount(); ++i) ClearTrack(i);
  if (outer) {
    draining_ = false;
    Drain();
  }
}

TrackEntry AnimationState::GetCurrent(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= tracks_.size()) return {};
  return TrackEntry(tracks_[index].current);
}

void AnimationState::SetMix(std::string_view from, std::string_view to, float seconds) {
  // The key has a direction: a mix from walk to run says nothing about run to walk. The empty
  // animation takes part under the name "".
  mixes_[std::string(from) + '\n' + std::string(to)] = std::max(0.0f, seconds);
}

float AnimationState::GetMix(std::string_view from, std::string_view to) const {
  if (!mixes_.empty()) {
    auto it = mixes_.find(std::string(from) + '\n' + std::string(to));
    if (it != mixes_.end()) return it->second;
  }
  return default_mix_;
}

// For each track: advance the times, fire the current entry's events, start a due queue entry,
// then drop finished mixes.
void AnimationState::Update(float delta) {
  delta *= time_scale_;
  for (Track& track : tracks_) {
    if (!track.current) {
      if (track.queue.empty()) continue;
      track.idleTime += delta;
      EntryPtr next = track.queue.front();
      if (track.idleTime < next->startAt) continue;
      track.queue.erase(track.queue.begin());
      // A wait of 1 s reached at 1.05 starts the entry 0.05 s in. The continue below keeps it from
      // being advanced again by the same delta.
      Start(track, next, track.idleTime - next->startAt);
      continue;
    }
    TrackEntryData& cur = *track.current;
    cur.trackTime += delta * cur.timeScale;
    cur.mixTime += delta;
    // Older entries keep moving while they fade, but they are not passed to FireTimeline and so
    // post no keyed or complete events.
    for (auto* f = cur.mixingFrom.get(); f; f = f->mixingFrom.get()) {
      f->trackTime += delta * f->timeScale;
      f->mixTime += delta;
    }
    // This must run before the queue check, so that the last keys and the completion of the
    // outgoing entry precede its interrupt event. It also records the advance, by which Start
    // knows there is a pose to mix from.
    FireTimeline(track.current);
    if (!track.queue.empty() && cur.trackTime >= track.queue.front()->startAt) {
      EntryPtr next = track.queue.front();
      track.queue.erase(track.queue.begin());
      // The excess is in the old entry's track time and is divided back into seconds: 0.2 past the
      // start at scale 2 is 0.1 s. A scale of zero or less cannot be divided out this way, so 1 is
      // used.
      const float scale = cur.timeScale > 0 ? cur.timeScale : 1.0f;
      Start(track, next, (cur.trackTime - next->startAt) / scale);
    }
    // A finished mix lets go of everything it mixed from.
    for (auto* e = track.current.get(); e && e->mixingFrom; e = e->mixingFrom.get()) {
      // The walk goes from newest to oldest, and the first full mix hides everything behind it. If
      // C mixes from B and B from A, B finishing drops A, while C finishing drops both.
      if (e->mixTime >= e->mixDuration) {
        EndChain(std::move(e->mixingFrom));
        e->mixingFrom.reset();
        break;
      }
    }
  }
  // Delivery waits until the loop is over, because a listener may add tracks and so move the
  // vector being iterated.
  Drain();
}

// Posts what the entry passed since the last call, over the range (from, to]. With the lower end
// left out, a key that falls exactly on a frame fires once and not again in the next frame.
void AnimationState::FireTimeline(const EntryPtr& entry) {
  TrackEntryData& e = *entry;
  const float from = e.lastTrackTime;
  const float to = e.trackTime;
  e.lastTrackTime = to;
  // A paused entry or one running backwards posts nothing, yet its position has been recorded
  // above.
  if (to <= from) return;
  const float span = Duration(e);
  const std::vector<EventKey>* keys = e.animation ? &e.animation->events : nullptr;
  // Keyed events of one pass that starts at track time `cycle`, inside (from, to].
  auto fire_keys = [&](float cycle) {
    if (!keys) return;
    for (const EventKey& k : *keys) {
      if (k.time < e.animationStart || k.time > e.animationEnd) continue;
      // Converts a key to track time. With animationStart 0.5 and a span of 2, a key at 1.0 lies
      // at 2.5 in the second pass, whose cycle is 2.
      const float at = cycle + (k.time - e.animationStart);
      if (at > from && at <= to) Post(EventType::Keyed, entry, &k);
    }
  };
  if (span <= 0) {
    // A zero-length entry has no range to cross, so it fires on its first advance alone.
    if (from < 0) {
      fire_keys(0);
      Post(EventType::Complete, entry);
    }
    return;
  }
  if (!e.loop) {
    fire_keys(0);
    // Testing both sides reports the crossing of the end once, although track time keeps growing
    // afterwards.
    if (from < span && to >= span) Post(EventType::Complete, entry);
    return;
  }
  const float first = std::floor(std::max(from, 0.0f) / span);
  const float last = std::floor(to / span);
  // A frame longer than a pass reports the last two passes, not every one.
  bool completed = false;
  // With a span of 1, going from 0.8 to 3.2 gives first 0 and last 3, so passes 2 and 3 are
  // scanned. Completion is posted for the end at 3, and just once for the whole update.
  for (float c = std::max(first, last - 1); c <= last; ++c) {
    fire_keys(c * span);
    const float end = (c + 1) * span;
    if (!completed && end > from && end <= to) {
      Post(EventType::Complete, entry);
      completed = true;
    }
  }
  // Catches a loop boundary that the division sees but that (c + 1) * span misses through float
  // rounding.
  if (!completed && from >= 0 && std::floor(from / span) < last) Post(EventType::Complete, entry);
}

void AnimationState::Post(EventType type, const EntryPtr& entry, const EventKey* key) {
  // Nothing is called here. The list shares ownership of the entry, so a record already taken off
  // its track survives until its event is delivered.
  pending_.push_back({type, entry, key});
}

void AnimationState::Drain() {
  // A call made from a listener lands here and returns. Its events are appended to the list, and
  // the running loop reaches them because it reads the size again on each step.
  if (draining_) return;
  draining_ = true;
  // A local reference to the flag, which stays readable after a listener has destroyed this
  // object.
  std::shared_ptr<bool> alive = alive_;
  for (size_t i = 0; i < pending_.size(); ++i) {
    Pending p = pending_[i];  // listeners may post (and grow the vector)
    TrackEntry handle(p.entry);
    TrackEntryData& e = *p.entry;
    auto call = [&](Event<TrackEntry>& own, Event<TrackEntry>& all) {
      Guarded("Skeleton '" + data_->name() + "' track listener", [&] { own.Invoke(handle); });
      // The state-wide event is a member of this object, so it must not be touched if the entry's
      // own listener destroyed the state.
      if (!*alive) return;
      Guarded("Skeleton '" + data_->name() + "' track listener", [&] { all.Invoke(handle); });
    };
    switch (p.type) {
      case EventType::Start:
        call(e.onStart, start);
        break;
      case EventType::Interrupt:
        call(e.onInterrupt, interrupt);
        break;
      case EventType::End:
        call(e.onEnd, end);
        break;
      case EventType::Complete:
        call(e.onComplete, complete);
        break;
      case EventType::Keyed:
        Guarded("Skeleton '" + data_->name() + "' event listener",
                [&] { e.onEvent.Invoke(handle, *p.key); });
        if (*alive)
          Guarded("Skeleton '" + data_->name() + "' event listener",
                  [&] { event.Invoke(handle, *p.key); });
        break;
      case EventType::Dispose:
        call(e.onDispose, dispose);
        // The local copy p still holds the record here, even if the state itself is gone.
        e.phase = Phase::Disposed;
        // Drop listeners: a listener that holds its own entry would keep it alive forever.
        e.onStart.Clear(), e.onInterrupt.Clear(), e.onEnd.Clear();
        e.onComplete.Clear(), e.onDispose.Clear(), e.onEvent.Clear();
        break;
    }
    if (!*alive) return;  // a listener destroyed this state
  }
  pending_.clear();
  draining_ = false;
}

void AnimationState::Apply(Skeleton& skeleton) {
  // Timelines index the skeleton's bones and slots directly, so a skeleton of other data would be
  // posed wrongly or indexed out of range.
  assert(&skeleton.data() == data_.get() && "a state poses skeletons of its own data");
  // Starting from the setup pose keeps the last frame's values out of this one. Each track then
  // reads what the tracks before it wrote as its layer below.
  skeleton.SetToSetupPose();
  for (const Track& track : tracks_) {
    if (track.current) ApplyTrack(skeleton, *track.current);
  }
}

// Works in three stages: snapshot the skeleton as left by the lower tracks, blend the mix chain in
// scratch arrays, then write the result back.
void AnimationState::ApplyTrack(Skeleton& skeleton, const TrackEntryData& current) {
  // Plain pointers are enough, since the current entry owns the whole chain for the duration of
  // this call.
  chain_.clear();
  for (const TrackEntryData* e = &current; e; e = e->mixingFrom.get()) chain_.push_back(e);
  std::reverse(chain_.begin(), chain_.end());  // oldest first
  // Nothing keyed anywhere in the chain: the track leaves the pose alone.
  if (std::all_of(chain_.begin(), chain_.end(),
                  [](const TrackEntryData* e) { return !e->animation; })) {
    return;
  }

  std::vector<Bone>& bones = skeleton.bones();
  std::vector<Slot>& slots = skeleton.slots();
  const size_t nb = bones.size(), ns = slots.size();
  below_.resize(nb), target_.resize(nb), pose_.resize(nb);
  slot_below_.resize(ns), slot_target_.resize(ns), slot_pose_.resize(ns);
  for (size_t i = 0; i < nb; ++i) {
    const Bone& b = bones[i];
    below_[i] = {b.x(), b.y(), b.rotation(), b.scaleX(), b.scaleY()};
  }
  for (size_t i = 0; i < ns; ++i) slot_below_[i] = {slots[i].color(), slots[i].attachment()};
  pose_ = below_;
  slot_pose_ = slot_below_;

  // Each entry's pose (its keys over the layers below, weighted by its alpha)
  // is mixed in over what the older entries left, by its mix alpha. A property
  // an entry does not key mixes toward the layers below: that is the fade-out.
  for (size_t ci = 0; ci < chain_.size(); ++ci) {
    const TrackEntryData& e = *chain_[ci];
    // The oldest entry has nothing behind it to mix from, so it counts in full whatever its mix
    // time says.
    const float w = ci == 0 ? 1.0f : MixAlpha(e);
    // Each entry starts again from the lower layers, so properties it does not key keep their
    // values from there.
    target_ = below_;
    slot_target_ = slot_below_;
    if (e.animation) {
      const float time = AnimationTime(e);
      const float alpha = e.alpha;
      for (const BoneTimeline& tl : e.animation->bones) {
        const BoneData& setup = bones[tl.bone].data();
        BonePose& t = target_[tl.bone];
        const BonePose& lo = below_[tl.bone];
        if (!tl.rotate.empty())
          t.rotation = LerpAngle(lo.rotation, setup.rotation + Sample(tl.rotate, time), alpha);
        if (!tl.translate.empty()) {
          const Vec2 v = Sample(tl.translate, time);
          // Keys are relative to the setup pose, not to the layer below. With setup x 10, a key of
          // 4, a lower layer at 20 and alpha 0.5, the result is halfway from 20 to 14, which is
          // 17.
          t.x = mathf::Lerp(lo.x, setup.x + v.x, alpha);
          t.y = mathf::Lerp(lo.y, setup.y + v.y, alpha);
        }
        if (!tl.scale.empty()) {
          const Vec2 v = Sample(tl.scale, time);
          t.scaleX = mathf::Lerp(lo.scaleX, setup.scaleX * v.x, alpha);
          t.scaleY = mathf::Lerp(lo.scaleY, setup.scaleY * v.y, alpha);
        }
      }
      for (const SlotTimeline& tl : e.animation->slots) {
        SlotPose& t = slot_target_[tl.slot];
        if (!tl.color.empty())
          t.color = Color::Lerp(slot_below_[tl.slot].color, Sample(tl.color, time), alpha);
        // Attachments cannot be blended, so an entry with alpha under one half leaves the lower
        // layer's attachment in place.
        if (!tl.attachment.empty() && alpha >= 0.5f)
          t.attachment = slots[tl.slot].data().FindAttachment(Sample(tl.attachment, time));
      }
    }
    // A full weight replaces what the older entries left, so the blend below can be skipped.
    if (w >= 1) {
      pose_ = target_;
      slot_pose_ = slot_target_;
      continue;
    }
    for (size_t i = 0; i < nb; ++i) {
      BonePose& p = pose_[i];
      const BonePose& t = target_[i];
      // If the older entries left x at 40 and this entry's target is 80, a weight of 0.25 gives
      // 50. If the entry does not key x and the lower layer has 10, the same weight gives 32.5, on
      // the way down to 10.
      p.x = mathf::Lerp(p.x, t.x, w);
      p.y = mathf::Lerp(p.y, t.y, w);
      p.rotation = LerpAngle(p.rotation, t.rotation, w);
      p.scaleX = mathf::Lerp(p.scaleX, t.scaleX, w);
      p.scaleY = mathf::Lerp(p.scaleY, t.scaleY, w);
    }
    for (size_t i = 0; i < ns; ++i) {
      slot_pose_[i].color = Color::Lerp(slot_pose_[i].color, slot_target_[i].color, w);
      // Attachments switch halfway through the mix.
      if (w >= 0.5f) slot_pose_[i].attachment = slot_target_[i].attachment;
    }
  }
  // The skeleton is written once, after the whole chain is blended, and becomes the lower layer
  // for the next track.
  for (size_t i = 0; i < nb; ++i) {
    Bone& b = bones[i];
    const BonePose& p = pose_[i];
    b.x(p.x), b.y(p.y), b.rotation(p.rotation), b.scaleX(p.scaleX), b.scaleY(p.scaleY);
  }
  for (size_t i = 0; i < ns; ++i) {
    slots[i].color(slot_pose_[i].color);
    slots[i].attachment(slot_pose_[i].attachment);
  }
}

}  // namespace platform
