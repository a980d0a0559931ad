/*
 * Keeps a source's playback state and passes changes to the current audio system, which owns the
 * voices. Play requests a voice, setters push parameters only when a value differs, and Stop
 * releases the voice and rewinds. Without a system, the state still changes here.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"

namespace platform {

AudioSource::~AudioSource() {
  if (AudioSystem* system = AudioSystem::Current()) system->ReleaseVoice(*this);
}

void AudioSource::clip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  // Stopping before the swap releases the old clip's voice and rewinds, so no position carries
  // over.
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  if (!clip_) return;
  if (!enabled() || !gameObject().activeInHierarchy()) {
    Log::Warning("AudioSource: cannot play a disabled source on '" + gameObject().name() + "'");
    return;
  }
  // Only a source already sounding restarts; a paused or stopped one keeps its position.
  if (playing_ && !params_.paused) position_ = 0;
  params_.paused = false;
  if (clip_->samples() == 0) {
    // Nothing to hear: over as soon as it starts.
    Stop();
    return;
  }
  AudioSystem* system = AudioSystem::Current();
  // With a system, the source counts as playing only if StartVoice succeeds.
  playing_ = !system || system->StartVoice(*this);
}

void AudioSource::Stop() {
  if (AudioSystem* system = AudioSystem::Current()) system->ReleaseVoice(*this);
  playing_ = false;
  params_.paused = false;
  position_ = 0;
}

void AudioSource::Pause() {
  if (!playing_ || params_.paused) return;
  params_.paused = true;
  Changed();
}

void AudioSource::UnPause() {
  if (!playing_ || !params_.paused) return;
  params_.paused = false;
  Changed();
}

void AudioSource::Changed() {
  if (AudioSystem* system = AudioSystem::Current()) system->UpdateVoice(*this);
}

void AudioSource::loop(bool value) {
  if (params_.loop == value) return;
  params_.loop = value;
  Changed();
}

void AudioSource::volume(float value) {
  value = value >= 0 ? std::min(value, 1.0f) : 0.0f;  // NaN reads as 0
  if (params_.volume == value) return;
  params_.volume = value;
  Changed();
}

void AudioSource::pitch(float value) {
  // NaN never equals itself, so storing it would defeat the unchanged test below.
  if (!std::isfinite(value)) value = 1;
  if (params_.pitch == value) return;
  params_.pitch = value;
  Changed();
}

void AudioSource::mute(bool value) {
  if (params_.mute == value) return;
  params_.mute = value;
  Changed();
}

void AudioSource::ignoreListenerPause(bool value) {
  if (params_.ignore_listener_pause == value) return;
  params_.ignore_listener_pause = value;
  Changed();
}

float AudioSource::time() const {
  return clip_ ? static_cast<float>(position_ / clip_->frequency()) : 0.0f;
}

void AudioSource::time(float seconds) {
  // At 44100 Hz, 1.5 seconds becomes frame 66150.
  if (clip_ && std::isfinite(seconds)) Seek(static_cast<double>(seconds) * clip_->frequency());
}

void AudioSource::timeSamples(int samples) {
  Seek(samples);
}

void AudioSource::Seek(double frames) {
  if (!clip_) return;
  // A 100-frame clip allows 0 to 99; the inner max keeps an empty clip's upper bound at 0, as
  // clamp needs ordered bounds.
  position_ = std::clamp(frames, 0.0, std::max(clip_->samples() - 1.0, 0.0));
  if (AudioSystem* system = AudioSystem::Current()) system->SeekVoice(*this);
}

void AudioSource::OnEnable() {
  // Applies on every enable, and OnDisable has rewound the source, so playback begins again from
  // the start.
  if (play_on_awake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

}  // namespace platform
