/*
 * Gathers the settings of one sound and turns them into a playback. Until the start the setters
 * write to the handler's own fields; afterwards they forward to `playingSound` or are refused by
 * CheckAllowSetBefore. Start runs its checks in a fixed order: empty list, play gate, group
 * lookup, duplicate, and only then takes a stream and hands it the settings. Playing, StartPhrase
 * and the float conversion all lead into Start.
 */
#include "audio/audio_handler.h"

#include <cmath>

#include "audio/audio_controller_base.h"
#include "audio/audio_stream.h"
#include "audio/audio_stream_container.h"
#include "core/delayed_call_handler.h"
#include "core/kelto_debug.h"
#include "core/next_frame_call.h"
#include "platform/audio/audio_source.h"
#include "platform/loop/time.h"

namespace Kelto::Audio {

namespace {

constexpr KeltoDebug kChannel = KeltoDebug::Audio;

std::string Where(const std::source_location& where) {
  return std::string(where.file_name()) + ":" + std::to_string(where.line()) + " (" +
         where.function_name() + ")";
}

}  // namespace

AudioHandler::AudioHandler(std::vector<ClipPtr> clips, std::source_location where)
    : audio_clips(std::move(clips)) {
  // The stored text doubles as the mark of a request still waiting for its start: Start,
  // DisableWarning, a muted phrase and a move all reset it, which keeps the destructor quiet.
  if (KeltoDebugExtensions::developmentBuild()) start_call_stack = Where(where);
}

AudioHandler::~AudioHandler() {
  if (start_call_stack && !started_ && KeltoDebugExtensions::developmentBuild())
    KeltoDebugExtensions::Warning(
        kChannel, "Sound won't be played because you did not call Start()\n" + *start_call_stack);
}

AudioHandler::AudioHandler(AudioHandler&& o) noexcept {
  *this = std::move(o);
}

AudioHandler& AudioHandler::operator=(AudioHandler&& o) noexcept {
  // Without this check a self-move would reset the call stack below and lose the warning.
  if (this == &o) return *this;
  loop = o.loop;
  volume = o.volume;
  stream_group_id = o.stream_group_id;
  duplicates_allowed = o.duplicates_allowed;
  ignore_pause = o.ignore_pause;
  managed_call_stop = o.managed_call_stop;
  repeats = o.repeats;
  pitch = o.pitch;
  start_time = o.start_time;
  intervals = std::move(o.intervals);
  mixer_group = std::move(o.mixer_group);
  complete_action = std::move(o.complete_action);
  stop_action = std::move(o.stop_action);
  audio_clips = std::move(o.audio_clips);
  playingSound = std::move(o.playingSound);
  start_call_stack = std::move(o.start_call_stack);
  started_ = o.started_;
  // The moved-from handler is not a forgotten request.
  o.start_call_stack.reset();
  return *this;
}

// `started_` is never set back, so a refused setting stays refused even when Start is called
// again.
bool AudioHandler::CheckAllowSetBefore(std::string_view variable_name) const {
  if (!started_) return true;
  KeltoDebugExtensions::Error(kChannel,
                              "Can't be changed " + std::string(variable_name) + " after start");
  return false;
}

AudioHandler& AudioHandler::Group(int index) {
  if (CheckAllowSetBefore("Group")) stream_group_id = index;
  return *this;
}

AudioHandler& AudioHandler::LikeVoice() {
  return Group(AudioGroupSettings::VOICE);
}
AudioHandler& AudioHandler::LikeMusic() {
  return Group(AudioGroupSettings::MUSIC);
}

AudioHandler& AudioHandler::Volume(float v) {
  // Any negative value means full volume: -0.5 becomes 1, while 0 stays silent.
  if (v < 0) v = 1;
  if (started_)
    playingSound.Volume(v);
  else
    volume = v;
  return *this;
}

AudioHandler& AudioHandler::Loop(bool b) {
  if (started_) {
    playingSound.Loop(b);
  } else {
    loop = b;
    // Both fields are kept in step because a single clip loops through the source's flag and a
    // queue through its number of passes.
    repeats = b ? -1 : 0;
  }
  return *this;
}

AudioHandler& AudioHandler::Loops(int repetitions) {
  if (started_) {
    playingSound.Loops(repetitions);
  } else {
    // Loops(3) leaves `loop` off and makes Start choose a queue even for one clip; Loops(-1)
    // equals Loop(true).
    loop = repetitions < 0;
    repeats = repetitions;
  }
  return *this;
}

AudioHandler& AudioHandler::Pitch(float p) {
  if (started_)
    playingSound.Pitch(p);
  else
    pitch = p;
  return *this;
}

AudioHandler& AudioHandler::OnComplete(Action callback) {
  if (started_)
    playingSound.OnComplete(std::move(callback));
  else if (callback)
    complete_action.push_back(std::move(callback));
  return *this;
}

AudioHandler& AudioHandler::OnStop(Action callback) {
  if (started_)
    playingSound.OnStop(std::move(callback));
  else if (callback)
    stop_action.push_back(std::move(callback));
  return *this;
}

AudioHandler& AudioHandler::IgnorePause(bool b) {
  if (CheckAllowSetBefore("Ignore Pause")) ignore_pause = b;
  return *this;
}

AudioHandler& AudioHandler::Intervals(std::vector<float> values) {
  if (CheckAllowSetBefore("Intervals")) intervals = std::move(values);
  return *this;
}

AudioHandler& AudioHandler::AddIntervals(const std::vector<float>& values) {
  if (!CheckAllowSetBefore("Intervals")) return *this;
  if (values.empty()) return *this;
  if (intervals.empty()) {
    intervals = values;
    return *this;
  }
  // Values without a partner are dropped: {0.5, 1} plus {0.2, 0.2, 3} gives {0.7, 1.2}.
  const size_t n = std::min(values.size(), intervals.size());
  for (size_t i = 0; i < n; ++i) intervals[i] += values[i];
  return *this;
}

AudioHandler& AudioHandler::AllowDuplicate(bool b) {
  if (CheckAllowSetBefore("AllowDuplicate")) duplicates_allowed = b;
  return *this;
}

AudioHandler& AudioHandler::MixerGroup(std::shared_ptr<const platform::AudioMixerGroup> group) {
  if (started_)
    playingSound.MixerGroup(std::move(group));
  else
    mixer_group = std::move(group);
  return *this;
}

AudioHandler& AudioHandler::StartTime(float seconds) {
  if (CheckAllowSetBefore("StartTime")) start_time = seconds;
  return *this;
}

AudioHandler& AudioHandler::DisableManagedStopCall() {
  // Read when a single clip without looping starts: no end monitor is launched then, so the stream
  // does not complete by itself.
  managed_call_stop = false;
  return *this;
}

AudioHandler& AudioHandler::DisableWarning() {
  start_call_stack.reset();
  return *this;
}

PlayingSound AudioHandler::Start(platform::AudioSource* custom_src) {
  start_call_stack.reset();
  // Set before the checks, so a request that ends up playing nothing counts as started too.
  started_ = true;
  if (audio_clips.empty()) {
    // With nothing to play both kinds of listener are still told, through NextFrameCall instead of
    // from inside this call.
    for (const Action& a : complete_action) NextFrameCall::Add(a);
    for (const Action& a : stop_action) NextFrameCall::Add(a);
    playingSound = PlayingSound::Empty();
    return playingSound;
  }
  if (!AudioControllerBase::IsValidPlay()) {
    // Behind a closed gate the complete listeners are not told, only the stop listeners. They are
    // copied because the handler may be gone when the delayed call runs.
    if (!stop_action.empty()) {
      // On the persistent runner: the gate is closed while a scene is being
      // replaced, and a call bound to that scene would die with it.
      std::vector<Action> stops = stop_action;
      DelayedCallHandler::Invoke(this, Action([stops] {
                                   for (const Action& a : stops) a();
                                 }),
                                 1.0f, false, true);
    }
    playingSound = PlayingSound::Empty();
    return playingSound;
  }
  // Throws std::out_of_range for a bad index, which therefore shows up only once the two checks
  // above have passed.
  AudioStreamContainer& group = AudioControllerBase::GetGroup(stream_group_id);
  const ClipPtr& first = audio_clips.front();
  // The match uses the first clip's name alone, so a queue also joins a sound that answers to its
  // opening clip. The joined sound takes over the listeners, volume, pitch, mixer group and
  // looping, but not the start time or intervals.
  if (!duplicates_allowed && first) {
    PlayingSound same = group.GetPlaying(first->name());
    if (same.IsLive()) {
      for (const Action& a : complete_action) same.OnComplete(a);
      for (const Action& a : stop_action) same.OnStop(a);
      same.Volume(volume).Pitch(pitch).MixerGroup(mixer_group);
      if (same.IsSequence())
        same.Loops(repeats);
      else
        same.Loop(loop);
      playingSound = same;
      return playingSound;
    }
  }
  group.OnPrepareNewSound();
  std::shared_ptr<AudioStream> stream;
  if (custom_src)
    stream = AudioStream::Create(*custom_src, group);
  else
    stream = group.GetEmpty();
  // An endless clip has -1 repeats and so still counts as single, looping on the source. One clip
  // with 2 repeats, or with any interval, needs the queue.
  const bool single = audio_clips.size() <= 1 && repeats <= 1 && intervals.empty();
  playingSound = stream->Play(*this, single);
  // The stream holds its own copy by now.
  complete_action.clear();
  if (playingSound.IsLive()) {
    // A copy: a listener may keep it, and the handler may be moved meanwhile.
    const PlayingSound started = playingSound;
    AudioControllerBase::OnSoundStarted.Invoke(stream_group_id, started);
  }
  return playingSound;
}

PlayingSound AudioHandler::Playing() {
  if (!started_) Start();
  return playingSound;
}

PlayingSound AudioHandler::StartPhrase(platform::Delegate<void(bool)> animation_action) {
  if (!started_) LikeVoice();
  // Checked before the animation is told true, so a muted phrase never sets it going. `started_`
  // stays false here, so the handler can still be started later.
  if (AudioControllerBase::GetGroup(stream_group_id).IsMuted()) {
    start_call_stack.reset();
    return PlayingSound();
  }
  if (animation_action) {
    animation_action(true);
    OnComplete(Action([animation_action] { animation_action(false); }));
  }
  return Playing();
}

bool AudioHandler::isSoundStarted() const {
  return playingSound.IsPlaying();
}

// Estimates one pass. Pauses add up in `s` until a clip that exists takes them, so those before a
// null clip move on to the next one. Clips of 2 and 3 seconds with intervals {0, 0.5} at pitch 1
// give 0.1 + 2 + 0.5 + 3 = 5.6, plus one frame time per clip.
float AudioHandler::CalculateFullLength() const {
  if (audio_clips.empty()) return 0.1f;
  float a = 0.1f, s = 0;
  for (size_t i = 0; i < audio_clips.size(); ++i) {
    if (i < intervals.size()) s += intervals[i];
    if (audio_clips[i]) {
      a += platform::Time::deltaTime() + s + audio_clips[i]->length() / std::fabs(pitch);
      s = 0;
    }
  }
  return s + a;
}

AudioHandler::operator float() {
  if (started_) return playingSound.TimeLeft();
  PlayingSound s = Start();
  std::shared_ptr<AudioStream> stream = s.stream();
  // When the request joined a duplicate, this is that sound's whole length, not what remains of
  // it.
  return stream ? stream->GetLength() : 0.1f;
}

}  // namespace Kelto::Audio
