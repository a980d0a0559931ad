/*
 * Keeps the streams of one group in step with the group's settings and answers questions about
 * them. Volume, fade and duck changes all end in one factor that is written to the sources and
 * then announced to listeners. Stops and solo playback work on copies of `elements`, because
 * stopping a stream can run listeners that change that list. Name queries look at the group's own
 * streams and then let listeners join in through a counter. A stream from `GetEmpty` stays idle
 * until its caller starts it.
 */
#include "audio/audio_stream_container.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_stream.h"
#include "audio/music_ducking.h"
#include "core/coroutine_handler.h"
#include "core/kelto_debug.h"
#include "core/next_frame_call.h"
#include "core/utils.h"
#include "platform/audio/audio_source.h"
#include "platform/base/math.h"
#include "platform/prefs/prefs.h"
#include "platform/routine/routine.h"

namespace Kelto::Audio {

namespace {

constexpr KeltoDebug kChannel = KeltoDebug::Audio;
constexpr float kFadeStep = 0.2f;

// The group volume in steps of 0.2 s of real time; the first step at once.
platform::Routine FadeGroupVolume(AudioStreamContainer* group, float target, float duration) {
  target = platform::mathf::Clamp01(target);
  // `duration` must be positive here, which the timed `SetVolume` ensures. Going from 1 to 0 over
  // 2 s gives 1 / 2 * 0.2 = 0.1 per step, so ten steps of 0.1.
  const float step = std::fabs(group->volume - target) / duration * kFadeStep;
  while (true) {
    // Exact comparison of floats works because `MoveTowards` lands on the target itself instead of
    // passing it. A fade that starts at its target ends here before any step.
    if (group->volume == target) {
      group->fadeVolumeAction = {};
      co_return;
    }
    group->volume = platform::mathf::MoveTowards(group->volume, target, step);
    group->ApplyVolume(group->volume);
    co_yield platform::WaitForSecondsRealtime(kFadeStep);
  }
}

}  // namespace

AudioStreamContainer::AudioStreamContainer(AudioGroupSettings settings, std::string name)
    : stream_type_name(std::move(name)), group_settings(settings) {
  // Preference keys are a prefix plus the group name, so a renamed group no longer finds its saved
  // values and falls back to volume 1 and not muted.
  solo_playing = group_settings.isSoloGroup;
  volume = platform::Prefs::GetFloat(std::string(volume_pref_prefix) + stream_type_name, 1.0f);
  mute = platform::Prefs::GetInt(std::string(mute_pref_prefix) + stream_type_name, 0) == 1;
  platform::GameObject& holder =
      platform::GameObject::Create("[" + stream_type_name + "] AudioSources");
  platform::DontDestroyOnLoad(holder);
  src_parent = platform::Ref<platform::GameObject>(&holder);
}

AudioStreamContainer::~AudioStreamContainer() {
  // The fade routine holds a raw pointer to this group, so it must end before the members go away.
  CoroutineHandler::Stop(fadeVolumeAction);
  // The holder outlives the group; its ducking must not reach for it.
  if (src_parent)
    if (auto* ducking = src_parent->GetComponent<MusicDucking>()) ducking->music = nullptr;
}

// With a multiplier of 0.5, a value of 0.8 and a duck of 0.4 the factor is 0.16, and a stream
// whose own volume is 0.5 gets 0.08 on its source. Because `volume` is assigned last, a listener
// that sets the group volume from inside the event is overwritten by `value`.
void AudioStreamContainer::SetVolume(float value, bool save_prefs) {
  if (save_prefs) {
    platform::Prefs::SetFloat(std::string(volume_pref_prefix) + stream_type_name, value);
    NextFrameCall::SavePrefs();
  }
  // Listeners see the old `volume`; the argument carries the new factor.
  const float factor = group_settings.volume_multiplier * value * duck;
  for (const auto& s : elements) {
    if (s->src) s->src->volume(factor * s->volume_self);
  }
  RaiseVolumeChanged(factor);
  volume = value;
}

void AudioStreamContainer::SetVolume(float value, float duration, bool save_prefs) {
  if (duration <= 0) {
    SetVolume(value, save_prefs);
    return;
  }
  if (save_prefs) {
    platform::Prefs::SetFloat(std::string(volume_pref_prefix) + stream_type_name, value);
    NextFrameCall::SavePrefs();
  }
  // Two fades at once would both move `volume`, each toward its own target, so the earlier one
  // ends first.
  CoroutineHandler::Stop(fadeVolumeAction);
  fadeVolumeAction = {};
  platform::RoutineHandle h =
      CoroutineHandler::Start(FadeGroupVolume(this, value, duration), false);
  // The fade may already be over when `Start` returns, having cleared the member itself. Storing
  // the handle regardless would leave a finished routine in it.
  if (CoroutineHandler::IsRunning(h)) fadeVolumeAction = h;
}

void AudioStreamContainer::Duck(float factor) {
  duck = factor;
  ApplyVolume(volume);
}

// Pushes a factor to the sources without touching `volume`. Ducking relies on this: the group
// volume stays as it was and returns in full once `duck` is 1 again.
void AudioStreamContainer::ApplyVolume(float value) {
  const float factor = group_settings.volume_multiplier * value * duck;
  for (const auto& s : elements) {
    if (s->src) s->src->volume(factor * s->volume_self);
  }
  RaiseVolumeChanged(factor);
}

// A throwing listener must not escape, or `SetVolume` would leave before storing the new volume
// and a running fade would break off.
void AudioStreamContainer::RaiseVolumeChanged(float factor) {
  try {
    OnGroupVolumeChanged.Invoke(factor);
  } catch (const std::exception& e) {
    Utils::LogException(e, "Audio group " + stream_type_name);
  } catch (...) {
    Utils::LogException(std::current_exception(), "Audio group " + stream_type_name);
  }
}

// `count` goes to the listeners by reference and comes back with their additions: 2 own streams
// plus 1 reported by a listener return 3. After an exception the additions made so far still
// count.
int AudioStreamContainer::RaiseCounter(CounterEvent& event, const std::string& name, int count) {
  try {
    event.Invoke(name, count);
  } catch (const std::exception& e) {
    Utils::LogException(e, "Audio group " + stream_type_name);
  } catch (...) {
    Utils::LogException(std::current_exception(), "Audio group " + stream_type_name);
  }
  return count;
}

void AudioStreamContainer::Mute(bool param, bool save_prefs) {
  mute = param;
  if (save_prefs) {
    platform::Prefs::SetInt(std::string(mute_pref_prefix) + stream_type_name, param ? 1 : 0);
    NextFrameCall::SavePrefs();
  }
  for (const auto& s : elements) {
    // A stream muted on its own is left out, so unmuting the group does not make it audible.
    if (!s->mute_self && s->src) s->src->mute(param);
  }
  groupMuted.Invoke(param);
}

void AudioStreamContainer::HandleTimeScale(bool value) {
  handle_time_scale = value;
  for (const auto& s : elements) {
    // Setting the pitch to its present value is deliberate: it runs `SetPitch` again now that the
    // flag has changed, which is why the flag is stored first.
    if (s->src) s->SetPitch(s->pitch_self);
  }
}

void AudioStreamContainer::StopAll(const std::vector<std::shared_ptr<AudioStream>>& streams,
                                   float fade_duration) {
  // The snapshot keeps every stream alive and reached, also those that leave
  // `elements` while they stop (custom sources). Careful: a stop listener may
  // start a new sound on a pooled stream further down the list; the serials
  // tell that sound apart and it keeps playing.
  std::vector<uint32_t> serials;
  serials.reserve(streams.size());
  for (const auto& s : streams) serials.push_back(s->serial());
  for (size_t i = 0; i < streams.size(); ++i) {
    AudioStream& s = *streams[i];
    // If stopping the first stream makes a listener stop and reuse the second, that one's serial
    // has moved from, say, 5 to 6 and it is skipped here.
    if (s.serial() != serials[i]) continue;
    if (fade_duration > 0)
      s.Stop(fade_duration);
    else
      s.Stop();
  }
}

int AudioStreamContainer::StopSound(std::string_view snd_name, float fade_duration) {
  // An empty name means all sounds to the listeners, so it must not reach them from a call meant
  // for one name.
  if (snd_name.empty()) return 0;
  KeltoDebugExtensions::Log(kChannel, "StopSound " + std::string(snd_name) + " with fade " +
                                          std::to_string(fade_duration));
  // Matches are gathered before the first stop, since a stopping stream may leave `elements` and
  // invalidate the loop. The result counts these matches plus whatever the listeners add.
  std::vector<std::shared_ptr<AudioStream>> matching;
  for (const auto& s : elements) {
    if (s->IsPlayingClip(snd_name, true)) matching.push_back(s);
  }
  StopAll(matching, fade_duration);
  return RaiseCounter(OnStopSound, std::string(snd_name), static_cast<int>(matching.size()));
}

void AudioStreamContainer::StopSounds(float fade_duration) {
  const std::vector<std::shared_ptr<AudioStream>> all = elements;
  StopAll(all, fade_duration);
  RaiseCounter(OnStopSound, std::string(), static_cast<int>(all.size()));
}

bool AudioStreamContainer::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) {
  if (snd_name.empty()) return false;
  for (const auto& s : elements) {
    if (s->IsPlayingClip(snd_name, searchInWholeSequence)) return true;
  }
  // Listeners are asked only when no own stream matches. The counter starts at 0, so a positive
  // result means that one of them plays the sound.
  return RaiseCounter(OnSoundPlayingRequest, std::string(snd_name), 0) > 0;
}

bool AudioStreamContainer::IsSoundPlayingAny() {
  for (const auto& s : elements) {
    if (s->playing) return true;
  }
  return RaiseCounter(OnSoundPlayingRequest, std::string(), 0) > 0;
}

PlayingSound AudioStreamContainer::GetPlaying(std::string_view snd_name) const {
  if (snd_name.empty()) return PlayingSound();
  for (const auto& s : elements) {
    // The first match in pool order wins, and a queue matches by any clip in it, not just the
    // current one. The handle comes out empty if that stream is not playing.
    if (s->IsPlayingClip(snd_name, true)) return PlayingSound(s);
  }
  return PlayingSound();
}

std::vector<PlayingSound> AudioStreamContainer::GetAllPlaying() const {
  std::vector<PlayingSound> out;
  for (const auto& s : elements) {
    if (s->playing) out.emplace_back(s);
  }
  return out;
}

void AudioStreamContainer::OnPrepareNewSound() {
  if (!solo_playing) return;
  const std::vector<std::shared_ptr<AudioStream>> all = elements;
  // Starts from all streams, idle ones included, and drops by one for each stream spared because
  // of its completion listeners: 4 streams with one spared report 3.
  int count = static_cast<int>(all.size());
  for (const auto& s : all) {
    if (!s->OnComplete.empty()) {
      KeltoDebugExtensions::Error(kChannel, "[" + stream_type_name + "] Sound " + s->GetClipName() +
                                                " cannot be stopped due to SOLO playback, as it "
                                                "has listeners for OnComplete.");
      --count;
      continue;
    }
    s->Stop();
  }
  RaiseCounter(OnStopSound, std::string(), count);
}

// Only idle streams on the holder are reused, which keeps custom sources out of the pool. Nothing
// is reserved here: until the caller starts the stream, another call can return the same one.
std::shared_ptr<AudioStream> AudioStreamContainer::GetEmpty() {
  for (const auto& s : elements) {
    if (!s->playing && src_parent && s->IsAttachedTo(*src_parent)) return s;
  }
  KeltoDebugExtensions::Log(kChannel, "Creating new stream on group " + stream_type_name);
  // The check runs before the new stream is added, so with a limit of 15 the first complaint comes
  // when 16 exist and a 17th is about to be made.
  if (KeltoDebugExtensions::developmentBuild() && elements.size() > kManyStreams) {
    std::vector<std::string> names;
    for (const auto& s : elements) names.push_back(s->GetClipName());
    KeltoDebugExtensions::Error(kChannel, "Too many [" + std::to_string(elements.size()) +
                                              "] sound streams are created for " +
                                              stream_type_name +
                                              " group. Reduce the number of sounds playing at once "
                                              "(stop or reuse them).\n" +
                                              Utils::ConvertToString(names));
  }
  if (!src_parent) {
    // The holder is gone (the engine is shutting down): a new one keeps the
    // pool usable.
    platform::GameObject& holder =
        platform::GameObject::Create("[" + stream_type_name + "] AudioSources");
    platform::DontDestroyOnLoad(holder);
    src_parent = platform::Ref<platform::GameObject>(&holder);
  }
  platform::AudioSource& source = src_parent->AddComponent<platform::AudioSource>();
  // `Create` enters the stream into `elements` itself; adding it here as well would list it twice.
  return AudioStream::Create(source, *this);
}

void AudioStreamContainer::BindStream(std::shared_ptr<AudioStream> stream) {
  elements.push_back(std::move(stream));
}

// Compares addresses and ignores a stream that is not listed. Erasing can release the last owner,
// so a caller that goes on using the stream must hold its own shared pointer.
void AudioStreamContainer::UnbindStream(const AudioStream& stream) {
  auto it = std::find_if(elements.begin(), elements.end(),
                         [&](const auto& s) { return s.get() == &stream; });
  if (it != elements.end()) elements.erase(it);
}

void AudioStreamContainer::Detach() {
  // The fade ends first so that it cannot go on changing the volume after the reset. The holder
  // object stays and serves later streams.
  CoroutineHandler::Stop(fadeVolumeAction);
  fadeVolumeAction = {};
  for (const auto& s : elements) s->Detach();
  elements.clear();
}

}  // namespace Kelto::Audio
