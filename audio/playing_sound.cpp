/*
 * Gives callers a handle to one sound on a stream that may later be reused for another. The handle
 * remembers the stream and its serial, and calls pass through a liveness check first. Once the
 * sound has ended, queries return fixed defaults, setters do nothing, and new stop or completion
 * callbacks are queued for the next frame. Setters return the handle so that calls can be chained.
 */
#include "audio/playing_sound.h"

#include "audio/audio_controller_base.h"
#include "audio/audio_stream.h"
#include "audio/audio_stream_container.h"
#include "core/kelto_debug.h"
#include "core/next_frame_call.h"

namespace Kelto::Audio {

struct PlayingSound::State {
  std::shared_ptr<AudioStream> stream;
  uint32_t serial = 0;
  // Becomes true only for a handle made on a playing stream, so handles that were empty from the
  // start never log.
  bool allowWarnings = false;
  // Our subscription to the stream's stop; a copy is needed to remove it.
  Action dispose;

  void Drop() {
    // Unsubscribing needs the stream, so it comes before the reset. The sound itself plays on;
    // only the handle lets go.
    if (stream) stream->OnStop -= dispose;
    stream.reset();
  }
};

PlayingSound::PlayingSound(std::shared_ptr<AudioStream> stream)
    : state_(std::make_shared<State>()) {
  // An idle or null stream yields an empty handle, though `state_` still exists.
  if (!stream || !stream->playing) return;
  state_->stream = std::move(stream);
  state_->serial = state_->stream->serial();
  state_->allowWarnings = true;
  // A strong pointer would close a cycle: the stream holds the listener, the listener the state,
  // and the state the stream. None of them would be freed until the sound stopped.
  std::weak_ptr<State> weak = state_;
  state_->dispose = Action([weak] {
    // Called by the stream's stop listeners, which clears them afterwards.
    if (auto s = weak.lock()) s->stream.reset();
  });
  state_->stream->OnStop += state_->dispose;
}

PlayingSound PlayingSound::Empty() {
  static const PlayingSound empty(nullptr);
  return empty;
}

bool PlayingSound::IsLive() const {
  // A handle made at serial 7 goes dead when a stop moves the stream on to 8, even if the same
  // stream is playing something new by then.
  return state_ && state_->stream && state_->stream->serial() == state_->serial;
}

bool PlayingSound::allowWarnings() const {
  return state_ && state_->allowWarnings;
}

std::shared_ptr<AudioStream> PlayingSound::stream() const {
  return IsLive() ? state_->stream : nullptr;
}

void PlayingSound::Warn() const {
  if (allowWarnings())
    KeltoDebugExtensions::Log(KeltoDebug::Audio,
                              "Can not access the stream because it is already completed!");
}

// Callers pass `warn` as false where a finished sound is an ordinary case, such as `IsPlaying` or
// `Stop`, and true where the caller expects a sound to work on.
AudioStream* PlayingSound::Live(bool warn) const {
  if (IsLive()) return state_->stream.get();
  if (warn) Warn();
  return nullptr;
}

bool PlayingSound::IsPlaying() const {
  AudioStream* s = Live(false);
  return s && s->playing;
}

bool PlayingSound::IsSequence() const {
  AudioStream* s = Live(false);
  return s && s->IsSequence();
}

bool PlayingSound::IsPaused() const {
  AudioStream* s = Live(true);
  return s && s->paused;
}

float PlayingSound::Volume() const {
  AudioStream* s = Live(true);
  return s ? s->volume_self : 1.0f;
}

float PlayingSound::Pitch() const {
  AudioStream* s = Live(true);
  return s ? s->pitch_self : 1.0f;
}

bool PlayingSound::Mute() const {
  AudioStream* s = Live(true);
  return s && s->mute_self;
}

bool PlayingSound::Loop() const {
  AudioStream* s = Live(true);
  if (!s) return false;
  // A queue repeats without end when its remaining passes are -1; for a single clip the source's
  // own loop flag decides.
  return s->IsSequence() ? s->Loops() == -1 : (s->src && s->src->loop());
}

int PlayingSound::Loops() const {
  AudioStream* s = Live(true);
  return s ? s->Loops() : 0;
}

bool PlayingSound::IgnoreListenerPause() const {
  AudioStream* s = Live(true);
  return s && s->src && s->src->ignoreListenerPause();
}

std::shared_ptr<const platform::AudioClip> PlayingSound::Clip() const {
  AudioStream* s = Live(false);
  return s && s->src ? s->src->clip() : nullptr;
}

float PlayingSound::Length() const {
  AudioStream* s = Live(false);
  // A dead handle reports 0.1 s rather than 0, as `TimeLeft` does too.
  return s ? s->GetLength() : 0.1f;
}

float PlayingSound::TimeLeft() const {
  AudioStream* s = Live(true);
  return s ? s->GetTimeLeft() : 0.1f;
}

float PlayingSound::Time() const {
  AudioStream* s = Live(true);
  return s && s->src ? s->src->time() : 0.0f;
}

PlayingSound& PlayingSound::Time(float t) {
  if (AudioStream* s = Live(true); s && s->src) s->src->time(t);
  return *this;
}

std::shared_ptr<const platform::AudioMixerGroup> PlayingSound::MixerGroup() const {
  AudioStream* s = Live(true);
  return s && s->src ? s->src->mixerGroup() : nullptr;
}

PlayingSound& PlayingSound::MixerGroup(std::shared_ptr<const platform::AudioMixerGroup> group) {
  if (AudioStream* s = Live(true)) s->SetOutputMixerGroup(std::move(group));
  return *this;
}

PlayingSound& PlayingSound::Volume(float v) {
  // Any negative volume means the default, so -1 sets the stream's own volume to 1.
  if (AudioStream* s = Live(true)) s->SetVolume(v < 0 ? 1.0f : v);
  return *this;
}

PlayingSound& PlayingSound::Pitch(float p) {
  if (AudioStream* s = Live(true)) s->SetPitch(p);
  return *this;
}

PlayingSound& PlayingSound::Mute(bool m) {
  if (AudioStream* s = Live(true)) s->SetMute(m);
  return *this;
}

PlayingSound& PlayingSound::Loops(int n) {
  if (AudioStream* s = Live(true)) s->SetLoops(n);
  return *this;
}

PlayingSound& PlayingSound::FadeVolume(float target, float duration, Action callback) {
  if (AudioStream* s = Live(true)) s->SetSmoothVolume(duration, target, std::move(callback));
  return *this;
}

PlayingSound& PlayingSound::OnComplete(Action callback) {
  if (AudioStream* s = Live(false)) {
    // A negative `Loops` marks endless playback, which lets the stream warn that completion will
    // not come.
    s->AddCompleteListener(std::move(callback), s->Loops() < 0);
  } else if (callback) {
    // The sound is already over, so the callback still runs, but on the next frame and not inside
    // this call. Code after the chain therefore runs before it.
    NextFrameCall::Add(std::move(callback));
  }
  return *this;
}

PlayingSound& PlayingSound::OnStop(Action callback) {
  if (AudioStream* s = Live(false)) {
    s->OnStop += std::move(callback);
  } else if (callback) {
    NextFrameCall::Add(std::move(callback));
  }
  return *this;
}

PlayingSound& PlayingSound::Stop() {
  if (AudioStream* s = Live(false)) s->Stop();
  return *this;
}

PlayingSound& PlayingSound::Stop(float fade_duration) {
  if (AudioStream* s = Live(false)) s->Stop(fade_duration);
  return *this;
}

PlayingSound& PlayingSound::Pause(bool paused) {
  if (AudioStream* s = Live(true)) s->Pause(paused);
  return *this;
}

bool PlayingSound::TryGetSource(platform::AudioSource*& source) const {
  source = nullptr;
  AudioStream* s = Live(true);
  // Only pooled sources are handed out; for a custom source the answer is false and `source` stays
  // null.
  if (!s || !s->IsPooled()) return false;
  source = s->src.get();
  return true;
}

void PlayingSound::Dispose() {
  if (state_) state_->Drop();
}

bool PlayingSound::operator==(const PlayingSound& other) const {
  const bool a = IsLive(), b = other.IsLive();
  // Two dead handles compare equal here whatever they once played, while `Equals` is false as soon
  // as either one is dead.
  if (!a || !b) return a == b;
  return state_->stream == other.state_->stream;
}

bool PlayingSound::Equals(const PlayingSound& other) const {
  return IsLive() && other.IsLive() && state_->stream == other.state_->stream;
}

size_t PlayingSound::Hash() const {
  // Dead handles all hash like a null pointer, in keeping with `==`. The hash therefore changes
  // when the sound ends, which matters for a handle used as a key.
  return std::hash<const void*>()(IsLive() ? state_->stream.get() : nullptr);
}

bool PlayingSound::MoveNext() {
  if (IsLive()) return true;
  // True means keep waiting. After the sound has ended, the wait still goes on for as long as
  // `IsValidPlay` is false.
  return !AudioControllerBase::IsValidPlay();
}

const platform::Wait& PlayingSound::Current() const {
  static const platform::Wait next_frame;
  return next_frame;
}

}  // namespace Kelto::Audio
