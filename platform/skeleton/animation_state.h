// Layered playback of a skeleton's animations on numbered tracks.
//
// Tracks apply in index order over the setup pose: a higher track overrides
// what the lower ones set for the bones (and slots) it keys, and leaves the
// rest to them. Each track has a current entry and a queue. A new current
// entry mixes in over its mix duration from the one it replaced (which keeps
// playing meanwhile); the replaced one is "mixing out" until the mix is done.
// Interrupting a mix chains the mixes, so nothing pops.
//
// An empty animation keys nothing: mixing to it fades the track's influence
// out to the lower tracks and the setup pose. It lasts its mix duration and
// completes when the fade is done, so "fade this track out, then ..." is a
// completion listener on the empty entry.
//
// Queueing (AddAnimation / AddEmptyAnimation) puts the entry after the last
// one of the track; it starts when the entry before it has played `delay`
// more seconds of its own track time:
//   delay > 0   counted from now when the entry before is current (from its
//               start when it is itself still queued);
//   delay <= 0  counted from the end of the entry before (the end of its
//               current loop when it loops; once ended, at once), plus delay
//               (a negative delay starts that much earlier).
// On an empty track, a queued entry with delay <= 0 starts at once (as Set),
// one with a positive delay after that many seconds. Set* drops the queue.
// The mix duration of an animation entry comes from the per-pair mixes, else
// the default mix; an entry that starts on a track with nothing current does
// not mix.
//
// Events of an entry, in this order of its life:
//   start      it became current
//   event      a keyed event of its animation was passed (current entries only)
//   complete   it reached its animation end (each loop for a looping entry;
//              at most once per update; current entries only)
//   interrupt  another entry replaced it as current (it now mixes out)
//   end        it is no longer applied (mix-out done, or the track cleared)
//   dispose    it is released; queued entries dropped unplayed get only this
// A mixing-out entry fires no complete or keyed events, so its completion
// listener cannot act on the track it no longer owns. Events are delivered
// after the state's own bookkeeping (at the end of Update or of the call that
// caused them), so listeners may call any method of the state; what they
// cause is delivered in the same pass. A throwing listener is logged and the
// others still run.
//
// `TrackEntry` is a handle: once its entry is disposed (or for the empty
// handle that unknown names give) it reads as ended and complete, and its
// setters do nothing.
//
// Names are looked up exactly, letter case included; an unknown name logs
// "Skeleton '<skeleton>': no animation '<name>'" and gives the empty handle
// without touching the track.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/object/event.h"
#include "platform/skeleton/animation.h"
#include "platform/skeleton/skeleton_data.h"

namespace platform {

class Skeleton;
struct TrackEntryData;

class TrackEntry {
 public:
  TrackEntry() = default;

  // Whether the entry is still held by its state (not disposed).
  explicit operator bool() const;
  bool operator==(const TrackEntry& o) const { return d_ == o.d_; }

  // "" for an empty animation and for the empty handle.
  const std::string& animationName() const;
  bool isEmptyAnimation() const;
  int trackIndex() const;
  bool loop() const;
  void loop(bool value);
  float timeScale() const;
  void timeScale(float value);
  // Seconds this entry has played (scaled by its time scale); the animation
  // time is taken from it between animationStart and animationEnd.
  float trackTime() const;
  void trackTime(float value);
  float animationStart() const;
  void animationStart(float value);
  float animationEnd() const;
  void animationEnd(float value);
  // The animation time the pose is sampled at.
  float animationTime() const;
  // Seconds of the previous entry's track time between queueing and start
  // (resolved as described above); changing it moves the start of a queued entry.
  float delay() const;
  void delay(float value);
  float mixDuration() const;
  void mixDuration(float value);
  float mixTime() const;
  float alpha() const;
  void alpha(float value);
  // It reached its end at least once; true for a stale or empty handle.
  bool isComplete() const;
  // No longer applied (ended or disposed); true for a stale or empty handle.
  bool isEnded() const;
  bool isCurrent() const;

  // Listeners of this entry. On a stale or empty handle these are throwaway
  // events: what is added there is never called.
  Event<TrackEntry>& start();
  Event<TrackEntry>& interrupt();
  Event<TrackEntry>& end();
  Event<TrackEntry>& complete();
  Event<TrackEntry>& dispose();
  Event<TrackEntry, const EventKey&>& event();

 private:
  friend class AnimationState;
  explicit TrackEntry(std::shared_ptr<TrackEntryData> d) : d_(std::move(d)) {}
  TrackEntryData* live() const;

  std::shared_ptr<TrackEntryData> d_;
};

// The record behind a TrackEntry; owned by the state and by the handles.
struct TrackEntryData {
  enum class Phase : uint8_t { Queued, Current, MixingOut, Ended, Disposed };
  const Animation* animation = nullptr;  // null: the empty animation
  std::string name;
  int track = 0;
  Phase phase = Phase::Queued;
  bool loop = false;
  float timeScale = 1;
  float trackTime = 0;
  float lastTrackTime = -1;  // < 0: not advanced yet
  float animationStart = 0, animationEnd = 0;
  float delay = 0;
  float startAt = 0;  // in the previous entry's track time (the track's idle time when none)
  float mixDuration = 0, mixTime = 0;
  float alpha = 1;
  std::shared_ptr<TrackEntryData> mixingFrom;
  Event<TrackEntry> onStart, onInterrupt, onEnd, onComplete, onDispose;
  Event<TrackEntry, const EventKey&> onEvent;
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  // Releases every entry without calling listeners.
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  const SkeletonData& data() const { return *data_; }

  TrackEntry SetAnimation(int track, std::string_view name, bool loop);
  TrackEntry AddAnimation(int track, std::string_view name, bool loop, float delay);
  TrackEntry SetEmptyAnimation(int track, float mix_duration);
  TrackEntry AddEmptyAnimation(int track, float mix_duration, float delay);
  void ClearTrack(int track);
  void ClearTracks();
  // The current entry of a track, or the empty handle.
  TrackEntry GetCurrent(int track) const;
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  float defaultMix() const { return default_mix_; }
  void defaultMix(float seconds) { default_mix_ = seconds; }
  void SetMix(std::string_view from, std::string_view to, float seconds);
  float GetMix(std::string_view from, std::string_view to) const;
  float timeScale() const { return time_scale_; }
  void timeScale(float value) { time_scale_ = value; }

  // Advances every track by `delta` seconds (times the state's time scale),
  // starts queued entries that are due, ends finished mixes, then delivers events.
  void Update(float delta);
  // Poses `skeleton` (of this state's data): the setup pose, then every track.
  // Sets local values only; world transforms are the caller's next step.
  void Apply(Skeleton& skeleton);

  // Listeners for every entry of this state (after the entry's own).
  Event<TrackEntry> start, interrupt, end, complete, dispose;
  Event<TrackEntry, const EventKey&> event;

 private:
  using EntryPtr = std::shared_ptr<TrackEntryData>;
  enum class EventType : uint8_t { Start, Interrupt, End, Complete, Dispose, Keyed };
  struct Track {
    EntryPtr current;
    std::vector<EntryPtr> queue;
    float idleTime = 0;  // time since the queue started waiting on an empty track
  };
  struct Pending {
    EventType type;
    EntryPtr entry;
    const EventKey* key;
  };

  const Animation* Find(std::string_view name) const;
  Track* TrackAt(int track);
  EntryPtr NewEntry(int track, const Animation* animation, bool loop);
  TrackEntry SetEntry(int track, EntryPtr entry, bool keep_mix);
  TrackEntry QueueEntry(int track, EntryPtr entry, float delay, bool keep_mix);
  void Start(Track& track, EntryPtr entry, float overshoot);
  void FireTimeline(const EntryPtr& entry);
  void EndChain(EntryPtr from);
  void DisposeQueue(Track& track);
  void Post(EventType type, const EntryPtr& entry, const EventKey* key = nullptr);
  void Drain();
  void ApplyTrack(Skeleton& skeleton, const TrackEntryData& current);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Track> tracks_;
  float default_mix_ = 0;
  float time_scale_ = 1;
  std::unordered_map<std::string, float> mixes_;  // "from\nto"
  std::vector<Pending> pending_;
  bool draining_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  // Scratch poses of ApplyTrack, sized to the skeleton (no allocation per frame).
  struct BonePose {
    float x, y, rotation, scaleX, scaleY;
  };
  struct SlotPose {
    Color color;
    const AttachmentData* attachment;
  };
  std::vector<BonePose> below_, target_, pose_;
  std::vector<SlotPose> slot_below_, slot_target_, slot_pose_;
  std::vector<const TrackEntryData*> chain_;
};

}  // namespace platform
