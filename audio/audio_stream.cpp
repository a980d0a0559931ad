/*
 * Drives one audio source, playing either a single clip or a queue on it. A single clip's end is
 * noticed by StopMonitor, a queue's by AudioSequenceStream, and both finish in CompleteStream,
 * which sets the complete listeners aside, runs Stop and then calls them. A direct Stop drops
 * those listeners and calls only the stop listeners. The `playing` flag makes a second stop or
 * completion do nothing, and `serial_` tells one sound from the next on a reused stream. The
 * routines hold weak pointers, so they do not keep the stream alive while they wait.
 */
#include "audio/audio_stream.h"

#include <cmath>

#include "audio/audio_handler.h"
#include "audio/audio_sequence_stream.h"
#include "audio/audio_stream_container.h"
#include "audio/playing_sound.h"
#include "audio/wait_for_end_audio.h"
#include "core/coroutine_handler.h"
#include "core/kelto_debug.h"
#include "core/kelto_settings.h"
#include "core/utils.h"
#include "platform/base/math.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "platform/routine/routine.h"

namespace Kelto::Audio {

namespace {

constexpr KeltoDebug kChannel = KeltoDebug::Audio;

// Waits for the end of the clip, then completes the stream.
platform::Routine StopMonitor(std::weak_ptr<AudioStream> weak) {
  co_yield std::make_shared<WaitForEndAudio>(weak);
  if (auto stream = weak.lock()) {
    // This run ends with this step: forget it first, so that the stop inside
    // the completion does not stop it again.
    stream->sound_stop_monitor = {};
    stream->CompleteStream();
  }
}

// Moves the stream's own volume towards `target` every frame.
platform::Routine SmoothVolume(std::weak_ptr<AudioStream> weak, float duration, float target,
                               Action callback) {
  target = platform::mathf::Clamp01(target);
  float rate = 0;
  // The rate is fixed once, in volume per second: from 0.8 to 0.2 in 2 seconds is 0.3. The caller
  // guarantees a duration above zero.
  if (auto stream = weak.lock()) rate = std::fabs(stream->volume_self - target) / duration;
  while (true) {
    auto stream = weak.lock();
    if (!stream) co_return;
    // Exact comparison works because MoveTowards lands on the target without overshooting, and the
    // target was clamped to 0..1.
    if (stream->volume_self == target) {
      // Forgotten before the callback, which may be the stop at the end of a fade-out; that stop
      // would otherwise stop this very routine in the middle of its step.
      stream->smooth_volume_change_action = {};
      stream.reset();
      callback();
      co_return;
    }
    // A sound that ignores the listener's pause must also fade while the time scale is 0.
    const bool realtime = stream->src && stream->src->ignoreListenerPause();
    const float dt = realtime ? platform::Time::unscaledDeltaTime() : platform::Time::deltaTime();
    stream->SetVolume(platform::mathf::MoveTowards(stream->volume_self, target, rate * dt));
    // A strong pointer held across the yield would keep the stream alive in the suspended routine.
    stream.reset();
    co_yield nullptr;
  }
}

}  // namespace

std::shared_ptr<AudioStream> AudioStream::Create(platform::AudioSource& src,
                                                 AudioStreamContainer& container) {
  std::shared_ptr<AudioStream> stream(new AudioStream());
  stream->src = platform::Ref<platform::AudioSource>(&src);
  stream->container = &container;
  // Stop undoes this binding for a stream whose source does not sit on the container's
  // `src_parent`.
  container.BindStream(stream);
  return stream;
}

PlayingSound AudioStream::Play(AudioHandler& handler, bool firstOnly) {
  if (!src) {
    KeltoDebugExtensions::Error(kChannel, "Play is called on null AudioSource");
    return PlayingSound::Empty();
  }
  // Assigning and clearing, instead of adding, removes whatever an earlier sound on this stream
  // left behind.
  OnComplete = handler.complete_action;
  if (KeltoDebugExtensions::developmentBuild() && handler.repeats < 0 && !OnComplete.empty())
    KeltoDebugExtensions::Warning(kChannel, wrongOnCompleteSubscribe);
  OnStop.Clear();
  for (const Action& a : handler.stop_action) OnStop += a;

  platform::AudioSource& s = *src;
  // Must come before SetPitch, which reads this flag to decide whether the time scale applies.
  s.ignoreListenerPause(handler.ignore_pause);
  s.mixerGroup(handler.mixer_group);
  SetPitch(handler.pitch);
  s.mute(container && container->mute);
  playing = true;
  paused = false;
  // A mute set on the previous sound does not carry over; only the group's mute, applied above,
  // counts for the new one.
  mute_self = false;
  SetVolume(handler.volume);

  const ClipPtr first = handler.audio_clips.empty() ? nullptr : handler.audio_clips.front();
  if (firstOnly) {
    s.loop(handler.loop);
    s.clip(first);
    float position = 0;
    // Wraps a start beyond the end: 7 seconds into a 3 second clip begins at 1.
    if (handler.start_time > 0 && first && first->length() > 0)
      position = std::fmod(handler.start_time, first->length());
    s.time(position);
    s.Play();
    // A looping clip has no end to watch for. Without a monitor the stream stays `playing` until
    // something stops it.
    if (!handler.loop && handler.managed_call_stop) StartStopMonitor();
    LogClip("Play");
  } else {
    // The queue repeats by itself; a looping source would keep its current clip from ever ending.
    s.loop(false);
    s.time(0);
    auto sequence = std::make_unique<AudioSequenceStream>(shared_from_this(), handler);
    AudioSequenceStream* raw = sequence.get();
    // Set before the routine starts, because its first step can run inside Start and gives up when
    // the stream does not name it as the current queue. The runner owns the object; afterwards
    // `raw` is only compared, never followed.
    sequence_playing = raw;
    std::vector<std::string> names;
    for (const ClipPtr& c : handler.audio_clips) names.push_back(c ? c->name() : "null");
    KeltoDebugExtensions::Log(kChannel, "Playing sequence " + Utils::ConvertToString(names));
    platform::RoutineHandle h = CoroutineHandler::Start(std::move(sequence), false);
    // A queue that ended in its first step has already cleared itself.
    if (sequence_playing == raw) sequence_routine = h;
  }
  return PlayingSound(shared_from_this());
}

void AudioStream::SetVolume(float v) {
  // The stream's own volume is kept apart from the group's factor, so the product can be worked
  // out again: 0.8 in a group at 0.5 plays at 0.4.
  volume_self = v;
  if (!src) return;
  const float group = container ? container->VolumeMultiplierForStreams() : 1.0f;
  src->volume(group * v);
}

void AudioStream::SetMute(bool m) {
  mute_self = m;
  // Unmuting a stream in a muted group leaves the source muted.
  if (src) src->mute(m || (container && container->mute));
}

void AudioStream::SetPitch(float p) {
  // Holds the pitch without the time scale: 1.2 at time scale 0.5 stays 1.2 here while the source
  // gets 0.6.
  pitch_self = p;
  if (!src) return;
  const bool scaled = container && container->handle_time_scale && !src->ignoreListenerPause();
  src->pitch(scaled ? platform::Time::timeScale() * p : p);
}

void AudioStream::SetLoops(int n) {
  if (sequence_playing) {
    if (src) src->loop(false);
    // The queue reads this at the end of a pass, so the number includes the pass under way: 2
    // plays one more after it, 0 or 1 ends with it.
    sequence_playing->repeats = n;
    return;
  }
  if (n >= 0) {
    if (src) src->loop(false);
    if (n > 1) {
      LogClip(
          "Set repetitions not supported for started single play. Try set number of repetitions "
          "before Start playback.",
          true);
      return;
    }
    // A clip that was looping until now has no monitor yet; one already running is left alone.
    StartStopMonitor();
  } else {
    if (src) src->loop(true);
    StopStopMonitor();
  }
}

void AudioStream::SetOutputMixerGroup(std::shared_ptr<const platform::AudioMixerGroup> group) {
  if (src) src->mixerGroup(std::move(group));
}

float AudioStream::GetTimeLeft() const {
  if (!playing) return 0.1f;
  if (sequence_playing) return sequence_playing->length;
  if (!src || !src->clip()) return 0;
  return src->clip()->length() / pitch_self - src->time();
}

float AudioStream::GetLength() const {
  if (sequence_playing) return sequence_playing->length;
  if (!src || !src->clip()) return 0;
  // A 6 second clip lasts 3 seconds at pitch 2 or -2.
  return src->clip()->length() / std::fabs(pitch_self);
}

bool AudioStream::IsPlayingClip(std::string_view name, bool searchInWholeSequence) const {
  if (!playing) return false;
  // With the flag set, clips of the queue that have already played or are still to come match too;
  // otherwise only the one on the source does.
  if (searchInWholeSequence && sequence_playing) {
    for (const ClipPtr& c : sequence_playing->clips) {
      if (c && Utils::EqualsIgnoreCase(c->name(), name)) return true;
    }
    return false;
  }
  return src && src->clip() && Utils::EqualsIgnoreCase(src->clip()->name(), name);
}

bool AudioStream::IsAttachedTo(const platform::GameObject& object) const {
  return src && &src->gameObject() == &object;
}

bool AudioStream::IsPooled() const {
  return container && container->src_parent && IsAttachedTo(*container->src_parent);
}

std::string AudioStream::GetClipName() const {
  if (!src || !src->clip()) return {};
  return src->clip()->name();
}

int AudioStream::Loops() const {
  if (sequence_playing) return sequence_playing->repeats;
  return src && src->loop() ? -1 : 0;
}

void AudioStream::AddCompleteListener(Action callback, bool looping) {
  if (!callback) return;
  if (KeltoDebugExtensions::developmentBuild() && looping)
    KeltoDebugExtensions::Warning(kChannel, wrongOnCompleteSubscribe);
  OnComplete.push_back(std::move(callback));
}

void AudioStream::SetSmoothVolume(float duration, float target, Action callback) {
  // One fade at a time. The callback of a replaced fade is never called, so a new fade during a
  // fade-out also cancels the stop that was to follow it.
  CoroutineHandler::Stop(smooth_volume_change_action);
  smooth_volume_change_action = {};
  if (duration > 0) {
    platform::RoutineHandle h =
        CoroutineHandler::Start(SmoothVolume(weak_from_this(), duration, target, callback), false);
    // A fade that reached its target in the first step has cleared the field.
    if (CoroutineHandler::IsRunning(h)) smooth_volume_change_action = h;
  } else {
    SetVolume(target);
    callback();
  }
}

void AudioStream::Stop(float fade_duration) {
  if (!src) {
    Stop();
    return;
  }
  // A sound without looping may end by itself, so a fade of 3 seconds with 1.2 left is cut to 1.2.
  if (!src->loop()) fade_duration = std::min(fade_duration, GetTimeLeft());
  std::weak_ptr<AudioStream> weak = weak_from_this();
  const uint32_t serial = serial_;
  SetSmoothVolume(fade_duration, 0, Action([weak, serial] {
                    auto stream = weak.lock();
                    // Only the sound this fade belongs to.
                    if (stream && stream->serial_ == serial) stream->Stop();
                  }));
}

void AudioStream::Stop() {
  if (!playing) return;
  CoroutineHandler::Stop(smooth_volume_change_action);
  smooth_volume_change_action = {};
  StopSequence();
  // Keep this stream alive through the unbinding and the listeners.
  std::shared_ptr<AudioStream> self = shared_from_this();
  if (container && !IsPooled()) container->UnbindStream(*this);
  StopStopMonitor();
  // The state is settled before the listeners run, so one that calls Stop again returns at once
  // and one that starts a new sound here finds the stream free.
  playing = false;
  paused = false;
  ++serial_;
  if (src) {
    LogClip("Stopped");
    src->Stop();
    src->clip(nullptr);
  } else {
    KeltoDebugExtensions::Log(kChannel, "Stop is called on null AudioSource");
  }
  // Cleared before the stop listeners run: one of them may start the next sound on this stream,
  // and its fresh complete listeners must not be wiped.
  OnComplete.clear();
  OnStop.InvokeAndClear();
}

void AudioStream::Pause(bool p) {
  if (!src) {
    KeltoDebugExtensions::Error(kChannel, "Pause is called on null AudioSource");
    return;
  }
  if (!playing) {
    KeltoDebugExtensions::Error(kChannel, "Pause is called on non-playing AudioStream");
    return;
  }
  if (paused == p) return;
  paused = p;
  if (p)
    src->Pause();
  else
    src->UnPause();
}

void AudioStream::CompleteStream() {
  if (!playing) return;
  // Taken out first because Stop clears the list. The stop listeners thus run before the complete
  // ones, and a listener can start a new sound here without disturbing this loop.
  std::vector<Action> listeners = std::move(OnComplete);
  OnComplete.clear();
  LogClip("Completed");
  Stop();
  for (const Action& a : listeners) {
    // A listener that throws is logged and the remaining ones are still called.
    try {
      a();
    } catch (const std::exception& e) {
      Utils::LogException(e, "Audio On Complete");
    } catch (...) {
      Utils::LogException(std::current_exception(), "Audio On Complete");
    }
  }
}

// Unlike Stop, this calls no listener and works on an idle stream as well. It also lets go of the
// raw container pointer, so the stream can outlive its group.
void AudioStream::Detach() {
  CoroutineHandler::Stop(smooth_volume_change_action);
  CoroutineHandler::Stop(sound_stop_monitor);
  CoroutineHandler::Stop(sequence_routine);
  smooth_volume_change_action = sound_stop_monitor = sequence_routine = {};
  sequence_playing = nullptr;
  OnComplete.clear();
  OnStop.Clear();
  playing = paused = false;
  ++serial_;
  container = nullptr;
  if (src) {
    src->Stop();
    src->clip(nullptr);
  }
}

void AudioStream::LogClip(std::string_view msg, bool error) const {
  // Ordinary messages need the debug setting; errors are logged regardless.
  if (!error && !KeltoSettings::settings().audio_controller_debug) return;
  std::string line = "Audio: ";
  line += src ? src->gameObject().name() : std::string("source is missing");
  line += " [" + GetClipName() + "] ";
  line += msg;
  if (error)
    KeltoDebugExtensions::Error(kChannel, line);
  else
    platform::Log::Info(line);
}

void AudioStream::StartStopMonitor() {
  if (CoroutineHandler::IsRunning(sound_stop_monitor)) return;
  sound_stop_monitor = {};
  platform::RoutineHandle h = CoroutineHandler::Start(StopMonitor(weak_from_this()), false);
  // A monitor that finished inside Start has already cleared the field, and its dead handle must
  // not be put back.
  if (CoroutineHandler::IsRunning(h)) sound_stop_monitor = h;
}

void AudioStream::StopStopMonitor() {
  CoroutineHandler::Stop(sound_stop_monitor);
  sound_stop_monitor = {};
}

void AudioStream::StopSequence() {
  CoroutineHandler::Stop(sequence_routine);
  sequence_routine = {};
  // Clearing this also ends a queue whose handle has not been stored yet: its next step sees that
  // it is no longer current and returns false.
  sequence_playing = nullptr;
}

}  // namespace Kelto::Audio
