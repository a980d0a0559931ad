// PlayingSound: the handle a started sound gives back.
//
// A handle is a small value; copies share one state, so emptying one empties
// them all. It is live from creation on a playing stream until that stream
// stops, then empty for good: it unsubscribes itself from the stream and
// drops it, so an old handle never reaches a later sound that reuses the same
// pooled stream. `Empty()` is never live. A default-constructed handle is the
// "none" answer some queries give; it behaves as an empty handle.
//
// Read as a number it is the time left (see AudioStream::GetTimeLeft); as a
// wait object in a frame routine it keeps waiting while live and, when empty,
// while the play gate is closed:
//
//   co_yield AudioController::PlaySound("uv-brm-hello", StreamGroup::VOICE);
//
// Setters return the handle. On a handle that is not live they do nothing and
// queries answer neutral values; handles created on a live stream then log
// "Can not access the stream because it is already completed!" on the Audio
// channel (not IsPlaying, IsSequence, Clip, Length, Stop, OnComplete, OnStop).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "core/action.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer_group.h"
#include "platform/routine/enumerator.h"
#include "platform/routine/wait.h"

namespace platform {
class AudioSource;
}

namespace Kelto::Audio {

class AudioStream;

class PlayingSound final : public platform::IEnumerator {
 public:
  PlayingSound() = default;
  // Live on a playing stream; otherwise empty and without warnings.
  explicit PlayingSound(std::shared_ptr<AudioStream> stream);

  // A copy of the one empty handle.
  static PlayingSound Empty();

  // The "none" answer (no handle at all), as opposed to an empty handle.
  bool IsNone() const { return !state_; }
  bool IsLive() const;
  bool allowWarnings() const;
  std::shared_ptr<AudioStream> stream() const;

  bool IsPlaying() const;
  bool IsSequence() const;
  bool IsPaused() const;
  float Volume() const;
  float Pitch() const;
  bool Mute() const;
  bool Loop() const;
  int Loops() const;
  bool IgnoreListenerPause() const;
  std::shared_ptr<const platform::AudioClip> Clip() const;
  float Length() const;
  float TimeLeft() const;
  float Time() const;
  PlayingSound& Time(float t);
  std::shared_ptr<const platform::AudioMixerGroup> MixerGroup() const;
  PlayingSound& MixerGroup(std::shared_ptr<const platform::AudioMixerGroup> group);

  PlayingSound& Volume(float v);
  PlayingSound& Pitch(float p);
  PlayingSound& Mute(bool m);
  PlayingSound& Loop(bool b) { return Loops(b ? -1 : 0); }
  PlayingSound& Loops(int n);
  PlayingSound& FadeVolume(float target, float duration, Action callback = nullptr);
  // Not live: the callback runs on the next frame instead.
  PlayingSound& OnComplete(Action callback);
  PlayingSound& OnStop(Action callback);
  PlayingSound& Stop();
  PlayingSound& Stop(float fade_duration);
  PlayingSound& Pause(bool paused);
  PlayingSound Wait() const { return *this; }
  // Live and pooled on its group: the stream's source.
  bool TryGetSource(platform::AudioSource*& source) const;
  void Dispose();

  operator float() const { return TimeLeft(); }  // NOLINT: scripts wait on the time left

  // Both empty, or both live on the same stream.
  bool operator==(const PlayingSound& other) const;
  // Only a live handle on the same stream.
  bool Equals(const PlayingSound& other) const;
  size_t Hash() const;

  bool MoveNext() override;
  const platform::Wait& Current() const override;
  void Reset() override {}

 private:
  struct State;
  // Logs the completed-stream line when this handle allows warnings.
  void Warn() const;
  // The stream when live, else null (and the warning when `warn`).
  AudioStream* Live(bool warn) const;

  std::shared_ptr<State> state_;
};

}  // namespace Kelto::Audio

template <>
struct std::hash<Kelto::Audio::PlayingSound> {
  size_t operator()(const Kelto::Audio::PlayingSound& s) const noexcept { return s.Hash(); }
};
