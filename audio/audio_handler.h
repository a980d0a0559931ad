// AudioHandler: the fluent play request.
//
//   PlayingSound s = AudioControllerBase::Play({"uv-brm-hello", "||0.5", "uv-brm-bye"})
//                        .LikeVoice().Volume(0.8f).OnComplete(done).Start();
//
// Made by the entry points of AudioControllerBase, configured, then started;
// every setter returns the handler. After the start the "fixed" settings
// (group, duplicates, ignore-pause, intervals, start time) are refused with
// "Can't be changed <setting> after start"; the others act on the started
// sound. Every Start starts anew; Playing()/Wait() start only once.
//
// A handler is a move-only value. In development builds one that was never
// started logs, when it goes, "Sound won't be played because you did not call
// Start()" and where it was made.
#pragma once

#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "audio/playing_sound.h"
#include "core/action.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer_group.h"

namespace platform {
class AudioSource;
}

namespace Kelto::Audio {

using ClipPtr = std::shared_ptr<const platform::AudioClip>;

class AudioHandler {
 public:
  explicit AudioHandler(std::vector<ClipPtr> clips,
                        std::source_location where = std::source_location::current());
  ~AudioHandler();
  AudioHandler(AudioHandler&& other) noexcept;
  AudioHandler& operator=(AudioHandler&& other) noexcept;
  AudioHandler(const AudioHandler&) = delete;
  AudioHandler& operator=(const AudioHandler&) = delete;

  AudioHandler& Group(int index);
  AudioHandler& LikeVoice();
  AudioHandler& LikeMusic();
  AudioHandler& Volume(float v);
  AudioHandler& Loop(bool b);
  AudioHandler& Loops(int repetitions);
  AudioHandler& Pitch(float p);
  AudioHandler& OnComplete(Action callback);
  AudioHandler& OnStop(Action callback);
  AudioHandler& IgnorePause(bool b);
  AudioHandler& Intervals(std::vector<float> values);
  AudioHandler& AddIntervals(const std::vector<float>& values);
  AudioHandler& AllowDuplicate(bool b);
  AudioHandler& MixerGroup(std::shared_ptr<const platform::AudioMixerGroup> group);
  AudioHandler& StartTime(float seconds);
  AudioHandler& DisableManagedStopCall();
  AudioHandler& DisableWarning();
  // Older names.
  AudioHandler& SetVolume(float v = 1) { return Volume(v); }
  AudioHandler& SetLoop(bool b = false) { return Loop(b); }
  AudioHandler& SetPitch(float p = 1) { return Pitch(p); }
  AudioHandler& SetIgnorePause(bool b = false) { return IgnorePause(b); }
  AudioHandler& SetIntervals(std::vector<float> a) { return Intervals(std::move(a)); }
  AudioHandler& SetMixerGroup(std::shared_ptr<const platform::AudioMixerGroup> g) {
    return MixerGroup(std::move(g));
  }
  // Deprecated; does nothing.
  AudioHandler& Source(platform::AudioSource*) { return *this; }

  PlayingSound Start(platform::AudioSource* custom_src = nullptr);
  PlayingSound Play(platform::AudioSource* custom_src = nullptr) { return Start(custom_src); }
  PlayingSound Playing();
  PlayingSound Wait() { return Playing(); }
  // A voice line (unless started already) that tells `animation_action` true
  // now and false when it ends; none, with nothing played or called, when the
  // group is muted.
  PlayingSound StartPhrase(platform::Delegate<void(bool)> animation_action = nullptr);

  bool isSoundStarted() const;
  bool Loop() const { return loop; }
  float Pitch() const { return pitch; }
  float Volume() const { return volume; }
  float CalculateFullLength() const;
  // Started: the time left; else starts now and gives the stream's length
  // (0.1 when nothing started).
  operator float();  // NOLINT: scripts wait on it
  bool CheckAllowSetBefore(std::string_view variable_name) const;

  bool loop = false;
  float volume = 1;
  int stream_group_id = 0;
  bool duplicates_allowed = true;
  bool ignore_pause = false;
  bool managed_call_stop = true;
  int repeats = 0;
  float pitch = 1;
  float start_time = 0;
  std::vector<float> intervals;
  std::shared_ptr<const platform::AudioMixerGroup> mixer_group;
  std::vector<Action> complete_action;
  std::vector<Action> stop_action;
  std::vector<ClipPtr> audio_clips;
  PlayingSound playingSound;
  std::optional<std::string> start_call_stack;

 private:
  bool started_ = false;
};

}  // namespace Kelto::Audio
