// AudioStream: one playback channel of a stream group, wrapping one audio
// source. It plays a single clip (watched by a stop monitor that completes it
// when it ends) or a queue of clips with pauses and repetitions
// (AudioSequenceStream); it fades, stops, pauses and reports completion.
//
// Ownership: the group owns its pooled streams (`elements`) for the run;
// a stream on a custom source is held by its group only while it plays.
// Handles and routines hold streams weakly or through shared pointers, never
// by reference, so a stream outliving its source only sees an empty `src`.
//
// Invariants: a stop or a completion clears the completion listeners, then
// invokes and clears the stop listeners (which empties every handle); stop
// listeners always run before completion listeners; `serial` changes at
// every stop, so a handle made for an earlier sound never reads as live.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/action.h"
#include "core/safe_event.h"
#include "platform/audio/audio_source.h"
#include "platform/object/ref.h"
#include "platform/routine/routine_handle.h"

namespace platform {
class GameObject;
}

namespace Kelto::Audio {

class AudioHandler;
class AudioSequenceStream;
class AudioStreamContainer;
class PlayingSound;

class AudioStream : public std::enable_shared_from_this<AudioStream> {
 public:
  static constexpr std::string_view wrongOnCompleteSubscribe =
      "You are trying to add a listener to the OnComplete event, while the sound is in the loop. "
      "Under these conditions, the event will never be triggered.\n"
      "You can use the Onstop event that will be triggered when sound is interrupted.\n"
      "The subscription will still be successful if you are confident that you are doing.";

  // A stream on `src` bound to `container` (it appends itself to `elements`).
  static std::shared_ptr<AudioStream> Create(platform::AudioSource& src,
                                             AudioStreamContainer& container);

  PlayingSound Play(AudioHandler& handler, bool firstOnly);
  void SetVolume(float v);
  void SetMute(bool m);
  void SetPitch(float p);
  void SetLoops(int n);
  void SetOutputMixerGroup(std::shared_ptr<const platform::AudioMixerGroup> group);
  float GetTimeLeft() const;
  float GetLength() const;
  bool IsSequence() const { return sequence_playing != nullptr; }
  bool IsPlayingClip(std::string_view name, bool searchInWholeSequence) const;
  bool IsAttachedTo(const platform::GameObject& object) const;
  std::string GetClipName() const;
  void SetSmoothVolume(float duration, float target, Action callback);
  void Stop(float fade_duration);
  void Stop();
  void Pause(bool p);
  void CompleteStream();
  // The stream exists and its audio source exists.
  explicit operator bool() const { return static_cast<bool>(src); }

  // Adds a completion listener (the development warning when it repeats
  // without end).
  void AddCompleteListener(Action callback, bool looping);
  // Queue: remaining passes; single clip: -1 when looping, else 0.
  int Loops() const;
  // The source sits on its group's holder (a pooled stream).
  bool IsPooled() const;
  uint32_t serial() const { return serial_; }
  // Stops without calling any listener (the audio module is being reset).
  void Detach();

  void LogClip(std::string_view msg, bool error = false) const;

  platform::Ref<platform::AudioSource> src;
  AudioStreamContainer* container = nullptr;  // groups live for the run
  bool playing = false;
  bool paused = false;
  bool mute_self = false;
  float volume_self = 1;
  float pitch_self = 1;
  std::vector<Action> OnComplete;
  SafeEvent<void()> OnStop;
  // The running queue; owned by its routine (the persistent runner).
  AudioSequenceStream* sequence_playing = nullptr;
  platform::RoutineHandle sequence_routine;
  platform::RoutineHandle sound_stop_monitor;
  platform::RoutineHandle smooth_volume_change_action;

 private:
  friend class AudioSequenceStream;
  AudioStream() = default;
  void StartStopMonitor();
  void StopStopMonitor();
  void StopSequence();

  uint32_t serial_ = 1;
};

}  // namespace Kelto::Audio
