/*
 * Owns the sound groups and turns clips or names into handlers ready to start. The groups are
 * built at first use, since the public calls that need them pass through EnsureCreated, and are
 * built anew when the audio system changes. The main volume and pause act on the listener, while
 * mute, volume and stop requests for streams go to the group containers. Scene loading drives
 * valid_play: a transition stops all but music-like groups and closes it, and load progress past
 * one half opens it again.
 */
#include "audio/audio_controller_base.h"

#include <stdexcept>

#include "ads/kelto_ads.h"
#include "audio/audio_core_bridge.h"
#include "audio/audio_stream.h"
#include "audio/music_ducking.h"
#include "core/kelto_debug.h"
#include "core/kelto_settings.h"
#include "core/pause_manager.h"
#include "core/utils.h"
#include "localization/localization_manager.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_system.h"
#include "platform/base/random.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/rect_transform.h"
#include "scenes/scene_loader_base.h"
#include "ui/canvas_constructor.h"

namespace Kelto::Audio {

namespace {

using SceneManagement::SceneLoaderBase;
constexpr KeltoDebug kChannel = KeltoDebug::Audio;
// Ads count as muted below this main volume: 0.005 mutes them, 0.01 doesn't.
constexpr float kMutedBelow = 0.01f;

// One identity per handler, so subscribing again never adds twice.
const Action& TransitionStartAction() {
  static const Action a = [] { AudioControllerBase::OnSceneTransitionStart(); };
  return a;
}
const platform::Delegate<void(float)>& LoadProgressAction() {
  static const platform::Delegate<void(float)> a = [](float p) {
    AudioControllerBase::OnSceneLoadProgressChange(p);
  };
  return a;
}

// The audio system the module was created with: a new one means a new run.
platform::AudioSystem* created_for = nullptr;

// Succeeds only if the whole text is a number: "1.5" passes, "1.5s" fails because one character is
// left over. In that second case out has already been written, so callers must check the result
// before using it.
bool ParseSeconds(std::string_view text, float& out) {
  // Decimal with a point; the game runs in the invariant culture.
  std::string s(text);
  if (s.empty()) return false;
  // stof throws on text that is no number and on values out of range; both become false here.
  try {
    size_t used = 0;
    out = std::stof(s, &used);
    return used == s.size();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void AudioControllerBase::AddMuteMusicToHiddenMenu(platform::RectTransform& parent) {
  const bool on = !GetGroup(AudioGroupSettings::MUSIC).IsMuted();
  // The callback looks the group up on each press instead of keeping a reference, so it still
  // works after the groups are rebuilt. The choice is not saved.
  CanvasConstructor::AddToggle(parent.transform(), "Enable Music", on, [](bool s) {
    AudioControllerBase::GetGroup(AudioGroupSettings::MUSIC).Mute(!s, false);
  });
}

void AudioControllerBase::EnsureCreated() {
  if (created_) {
    // The groups are stale when the first one has lost its source parent or when another audio
    // system is current. Either way everything is torn down before the new build, so no group is
    // listed twice.
    const bool holder_gone = !groups_.empty() && !groups_.front()->src_parent;
    if (!holder_gone && created_for == platform::AudioSystem::Current()) return;
    Reset();
  }
  Create();
}

void AudioControllerBase::Create() {
  // These two are set before anything else, so a call that comes back into EnsureCreated during
  // the setup can return instead of starting a second build.
  created_ = true;
  created_for = platform::AudioSystem::Current();
  valid_play = true;
  const float main = platform::Prefs::GetFloat(main_volume_settings_pref, 1.0f);
  platform::AudioListener::volume(main);
  platform::AudioListener::pause(false);
  KeltoAds::SetSoundsMuted(main < kMutedBelow);
  const auto& settings = KeltoSettings::settings().audio_groups;
  // The position in the settings becomes the group's index, which GetGroup and StreamGroup depend
  // on.
  for (size_t i = 0; i < settings.size(); ++i) {
    groups_.push_back(std::make_unique<AudioStreamContainer>(
        settings[i], GetDefaultNameGroup(static_cast<int>(i))));
  }
  for (auto& g : groups_) {
    // The ducking component keeps a plain pointer to the container. It stays good while the list
    // grows because the list holds unique_ptrs, but not after Reset.
    if (g->IsMusicLike() && g->src_parent)
      g->src_parent->AddComponent<MusicDucking>().music = g.get();
  }
  SceneLoaderBase::OnScreenObscured() += TransitionStartAction();
  // Removing first leaves one subscription, even if one was already there.
  SceneLoaderBase::OnLoadProgressChange() -= LoadProgressAction();
  SceneLoaderBase::OnLoadProgressChange() += LoadProgressAction();
  // The one pause state pauses the output through us; a pause that began
  // before the module existed still holds.
  PauseManager::SetAudioPauseHook([](bool paused) { AudioControllerBase::Pause(paused); });
  if (PauseManager::IsPaused()) platform::AudioListener::pause(true);
  // The groups are fetched on each call, so the callback never holds on to containers from an
  // earlier build.
  AudioCoreBridge::Install([](bool handle) {
    for (AudioStreamContainer* g : AudioControllerBase::GetGroups()) g->HandleTimeScale(handle);
  });
}

void AudioControllerBase::Reset() {
  // Every group is detached before any is destroyed. The pause hook and the bridge stay installed;
  // they go through static calls that build the module again when needed.
  for (auto& g : groups_) g->Detach();
  groups_.clear();
  SceneLoaderBase::OnScreenObscured() -= TransitionStartAction();
  SceneLoaderBase::OnLoadProgressChange() -= LoadProgressAction();
  created_ = false;
  created_for = nullptr;
  valid_play = true;
}

// Use this rather than groups_ outside the creation code, since groups_ may be empty or stale.
std::vector<std::unique_ptr<AudioStreamContainer>>& AudioControllerBase::groups() {
  EnsureCreated();
  return groups_;
}

AudioStreamContainer& AudioControllerBase::GetGroup(int index) {
  auto& g = groups();
  // With 4 groups, 0 to 3 are accepted; -1 and 4 throw.
  if (index < 0 || static_cast<size_t>(index) >= g.size())
    throw std::out_of_range("Audio group index " + std::to_string(index) +
                            " is outside the groups (" + std::to_string(g.size()) + ")");
  return *g[static_cast<size_t>(index)];
}

// The pointers are borrowed and end with the next Reset, so use the list at once.
std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups() {
  std::vector<AudioStreamContainer*> out;
  for (auto& g : groups()) out.push_back(g.get());
  return out;
}

std::vector<AudioStreamContainer*> AudioControllerBase::GetGroups(bool music_like) {
  std::vector<AudioStreamContainer*> out;
  for (auto& g : groups()) {
    if (g->group_settings.isMusicLike == music_like) out.push_back(g.get());
  }
  return out;
}

size_t AudioControllerBase::GroupCount() {
  return groups().size();
}

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
  // Must come first: a later creation would replace the new volume with the stored one.
  EnsureCreated();
  platform::AudioListener::volume(volume);
  // A change that isn't saved leaves both the stored volume and the ads' mute state as they were.
  if (save_prefs) {
    platform::Prefs::SetFloat(main_volume_settings_pref, volume);
    KeltoAds::SetSoundsMuted(volume < kMutedBelow);
  }
}

float AudioControllerBase::GetVolume() {
  // Creation loads the stored volume into the listener, so the first read already reflects it.
  EnsureCreated();
  return platform::AudioListener::volume();
}

void AudioControllerBase::Mute(bool main_mute, bool save_prefs) {
  // Unmuting sets full volume, not the earlier one: 0.4, muted and unmuted, becomes 1.
  SetVolume(main_mute ? 0.0f : 1.0f, save_prefs);
}

bool AudioControllerBase::IsMuted() {
  // Only exactly 0 counts as muted, unlike the threshold used for ads.
  return GetVolume() == 0;
}

void AudioControllerBase::Pause(bool param) {
  // Creation unpauses the listener, so it has to happen before the pause is set.
  EnsureCreated();
  platform::AudioListener::pause(param);
}

bool AudioControllerBase::IsPaused() {
  EnsureCreated();
  return platform::AudioListener::pause();
}

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
  for (AudioStreamContainer* g : GetGroups(false)) g->SetVolume(volume, save_prefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
  for (AudioStreamContainer* g : GetGroups(true)) g->SetVolume(volume, save_prefs);
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
  // Mutes group by group; the main volume stays as it is.
  for (AudioStreamContainer* g : GetGroups()) g->Mute(mute, save_prefs);
}

void AudioControllerBase::EnableSounds(bool enable, bool save_prefs) {
  MuteAllStreams(!enable, save_prefs);
}

int AudioControllerBase::StopSound(std::string_view snd_name, float fade_duration) {
  int count = 0;
  for (AudioStreamContainer* g : GetGroups()) count += g->StopSound(snd_name, fade_duration);
  return count;
}

void AudioControllerBase::Release(bool leave_music) {
  if (leave_music) {
    ReleaseLeaveMusic();
    return;
  }
  for (AudioStreamContainer* g : GetGroups()) g->StopSounds(0);
}

void AudioControllerBase::ReleaseLeaveMusic() {
  for (AudioStreamContainer* g : GetGroups(false)) g->StopSounds(0);
}

void AudioControllerBase::ReleaseOnChangeScene(bool enabled) {
  EnsureCreated();
  // Removing first makes repeated calls harmless. When disabled, a transition neither stops sounds
  // nor closes valid_play. The choice lasts until the module is rebuilt, because Create subscribes
  // again.
  SceneLoaderBase::OnScreenObscured() -= TransitionStartAction();
  if (enabled) SceneLoaderBase::OnScreenObscured() += TransitionStartAction();
}

bool AudioControllerBase::IsEnabledSounds() {
  // A main volume of 0 silences everything, so the groups matter only above it; one unmuted group
  // is then enough.
  if (GetVolume() == 0) return false;
  for (AudioStreamContainer* g : GetGroups()) {
    if (!g->IsMuted()) return true;
  }
  return false;
}

bool AudioControllerBase::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) {
  for (AudioStreamContainer* g : GetGroups()) {
    if (g->IsSoundPlaying(snd_name, searchInWholeSequence)) return true;
  }
  return false;
}

ClipPtr AudioControllerBase::GetSound(std::string_view snd_name) {
  return Localization::LocalizationManager::GetSound(snd_name);
}

bool AudioControllerBase::IsValidPlay() {
  EnsureCreated();
  // Opens playback again when no level is loading, so a load that never reported more than half
  // doesn't leave it closed.
  if (!valid_play && !SceneLoaderBase::IsLoadingLevel()) valid_play = true;
  return valid_play;
}

void AudioControllerBase::OnSceneTransitionStart() {
  ReleaseLeaveMusic();
  valid_play = false;
}

void AudioControllerBase::OnSceneLoadProgressChange(float progress) {
  // Exactly 0.5 is still closed; 0.51 opens.
  valid_play = progress > 0.5f;
}

// Entry points.

AudioHandler AudioControllerBase::Play(std::vector<ClipPtr> clip, std::source_location where) {
  EnsureCreated();
  if (clip.empty()) {
    KeltoDebugExtensions::Error(kChannel, "ArgumentNull - AudioClips can not be empty!");
    // An empty handler instead of an exception lets the caller's chain of setters run on.
    return AudioHandler({}, where);
  }
  if (!clip.front()) {
    KeltoDebugExtensions::Error(kChannel, "You're trying to play a NULL AudioClip! Check it.");
    return AudioHandler({}, where);
  }
  return AudioHandler(std::move(clip), where);
}

AudioHandler AudioControllerBase::Play(const std::vector<std::string>& sound,
                                       std::source_location where) {
  EnsureCreated();
  if (sound.empty()) {
    KeltoDebugExtensions::Error(kChannel, "ArgumentNull - Audio clip names can not be empty!");
    return AudioHandler({}, where);
  }
  // A single name skips the pause handling and sets no intervals, so even one starting with PAUSE
  // is looked up as a sound.
  if (sound.size() == 1) {
    ClipPtr clip = GetSound(sound.front());
    if (!clip) return AudioHandler({}, where);
    return AudioHandler({std::move(clip)}, where);
  }
  std::vector<ClipPtr> clips;
  std::vector<float> pauses;
  // Holds the silence gathered since the last clip found. The names a, PAUSE 0.5, PAUSE 1, b give
  // the pauses {0, 1.5}: each entry is the wait before the clip at the same position.
  float s = 0;
  for (const std::string& name : sound) {
    if (name.starts_with(PAUSE)) {
      float seconds = 0;
      // A pause whose number can't be read adds nothing, and the queue goes on.
      if (ParseSeconds(std::string_view(name).substr(PAUSE.size()), seconds)) s += seconds;
      continue;
    }
    ClipPtr clip = GetSound(name);
    // A missing sound is left out but the silence before it is kept, so it adds to the wait before
    // the next clip found.
    if (!clip) continue;
    pauses.push_back(s);
    clips.push_back(std::move(clip));
    s = 0;
  }
  if (clips.empty()) {
    KeltoDebugExtensions::Error(
        kChannel, "No sound was found for a queue! Sound Names: " + Utils::ConvertToString(sound));
    return AudioHandler({}, where);
  }
  // Silence after the last clip becomes one extra entry, so there can be one more pause than
  // clips.
  if (s > 0) pauses.push_back(s);
  AudioHandler handler(std::move(clips), where);
  handler.Intervals(std::move(pauses));
  return handler;
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<std::string>& sound,
                                             std::source_location where) {
  // An empty list goes to Play for its error message, and no random number is drawn.
  if (sound.empty()) return Play(sound, where);
  // The index relies on Range leaving out its upper bound: 3 names need 0 to 2.
  const int i = platform::Random::Range(0, static_cast<int>(sound.size()));
  return Play(std::vector<std::string>{sound[static_cast<size_t>(i)]}, where);
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<ClipPtr>& clip,
                                             std::source_location where) {
  if (clip.empty()) return Play(clip, where);
  const int i = platform::Random::Range(0, static_cast<int>(clip.size()));
  return Play(std::vector<ClipPtr>{clip[static_cast<size_t>(i)]}, where);
}

PlayingSound AudioControllerBase::PlayMusic(const std::string& name, float volume, bool loop) {
  // Music turns duplicates off in the handler, as PlayVoice does; a plain Play leaves that setting
  // alone.
  return Play(std::vector<std::string>{name})
      .Group(AudioGroupSettings::MUSIC)
      .Volume(volume)
      .AllowDuplicate(false)
      .Loop(loop)
      .Start();
}

PlayingSound AudioControllerBase::PlayMusic(ClipPtr clip, float volume, bool loop) {
  return Play(std::vector<ClipPtr>{std::move(clip)})
      .Group(AudioGroupSettings::MUSIC)
      .Volume(volume)
      .AllowDuplicate(false)
      .Loop(loop)
      .Start();
}

PlayingSound AudioControllerBase::PlayVoice(const std::string& snd_name, float volume_override,
                                            bool loop) {
  return Play(std::vector<std::string>{snd_name})
      .Group(AudioGroupSettings::VOICE)
      .Volume(volume_override)
      .AllowDuplicate(false)
      .Loop(loop)
      .Start();
}

}  // namespace Kelto::Audio
