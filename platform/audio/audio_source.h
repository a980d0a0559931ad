// A component that plays one audio clip.
//
// Properties: clip, loop, volume (0..1, clamped), pitch (speed and pitch
// together; the magnitude is used), mute, ignoreListenerPause, mixerGroup,
// playOnAwake (false by default: play when enabled), and the play position
// as `time` (seconds) and `timeSamples` (frames of the clip).
//
// States: stopped (position 0 unless set) -> playing -> paused -> playing...
// `isPlaying` is true while playing and not paused (a source held only by
// the listener's pause still reads as playing). A non-looping clip that
// reaches its end stops by itself and its position goes back to 0.
//   Play()     from the current position when stopped or paused (so a `time`
//              set before Play, or a pause, is honoured); from the start when
//              already playing. Refused on a disabled source or object.
//   Stop()     stops and rewinds to 0.
//   Pause() / UnPause()   hold and resume a playing source.
// Setting another clip stops the source. Disabling or destroying the source
// or its object stops it.
//
// Positions move in the audio system (once per frame, see audio_system.h);
// without a live system a source keeps its state but never advances.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer_group.h"
#include "platform/audio/mixer.h"
#include "platform/object/component.h"

namespace platform {

class AudioSource final : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  void clip(std::shared_ptr<const AudioClip> clip);

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const { return playing_ && !params_.paused; }

  bool loop() const { return params_.loop; }
  void loop(bool value);
  float volume() const { return params_.volume; }
  void volume(float value);
  float pitch() const { return params_.pitch; }
  void pitch(float value);
  bool mute() const { return params_.mute; }
  void mute(bool value);
  bool ignoreListenerPause() const { return params_.ignore_listener_pause; }
  void ignoreListenerPause(bool value);
  bool playOnAwake() const { return play_on_awake_; }
  void playOnAwake(bool value) { play_on_awake_ = value; }
  const std::shared_ptr<const AudioMixerGroup>& mixerGroup() const { return group_; }
  void mixerGroup(std::shared_ptr<const AudioMixerGroup> group) { group_ = std::move(group); }

  // 0 without a clip. Setting clamps to the clip (0 .. last frame).
  float time() const;
  void time(float seconds);
  int timeSamples() const { return static_cast<int>(position_); }
  void timeSamples(int samples);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;

  void Seek(double frames);
  void Changed();  // pushes the voice parameters of a playing source

  std::shared_ptr<const AudioClip> clip_;
  std::shared_ptr<const AudioMixerGroup> group_;
  VoiceParams params_;
  bool playing_ = false;
  bool play_on_awake_ = false;
  double position_ = 0;  // clip frames; synced from the back end each frame
  // The voice while playing or paused: slot in the system, -1 when none.
  int32_t slot_ = -1;
  uint32_t serial_ = 0;
  int32_t playing_index_ = -1;  // in the system's list of voiced sources
};

}  // namespace platform
