// Audio: stream groups with persistent volume and mute, pooled playback
// streams, the fluent play request and its handle, vibration.
//
// Folder face (audio/):
// - `AudioControllerBase` (this header): the static entry. It owns the stream
//   groups (one per entry of the settings' `audio_groups`), the main volume
//   (the listener's, persisted under "KeltoMainVolume"), the global audio
//   pause, the play gate around scene transitions, the operations on all
//   groups, and the play entry points.
// - `AudioStreamContainer`: one group; `AudioStream` / `AudioSequenceStream`:
//   one playback channel and its queue; `AudioHandler`: the play request;
//   `PlayingSound`: the handle it yields.
// - Game-side helpers: `StreamGroup`, `AudioController`, `Common`,
//   `AudioHandlerExtensions`, `LanguageAudio`; `AudioCoreBridge` for layers
//   that must not depend on this module; `Vibration`.
// Depends on core/ (settings, log channels, routines, deferred calls, pause),
// scenes/ (the loader's events), localization/ (clips by name), ads/ (the
// sounds-muted flag) and platform/audio. Everything logs on the `Audio`
// channel. Main thread only.
//
// The play gate: when the loader obscures the screen at the start of a
// transition, every non-music group stops and the gate closes; load progress
// above 0.5 reopens it (and any play request once the loader is idle). Music
// groups are never stopped by transitions.
//
// Lifetime: created on first use and kept for the run. A new engine (tests)
// is noticed through the holder objects and the module starts afresh.
#pragma once

#include <initializer_list>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "audio/audio_handler.h"
#include "audio/audio_stream_container.h"
#include "audio/playing_sound.h"
#include "core/safe_event.h"

namespace platform {
class RectTransform;
}

namespace Kelto::Audio {

class AudioControllerBase {
 public:
  static constexpr std::string_view main_volume_settings_pref = "KeltoMainVolume";
  static constexpr std::string_view PAUSE = "||";

  static inline bool valid_play = true;
  // Every sound that starts playing, with its group index and handle (not the
  // requests the play gate or an empty list turned away, nor a duplicate that
  // joined the playing one): captions and the replay of instructions follow
  // the voice lines through it. Kept across Reset, as the listeners are.
  static inline SafeEvent<void(int, PlayingSound)> OnSoundStarted;

  // Index error (std::out_of_range) outside the groups.
  static AudioStreamContainer& GetGroup(int index);
  static std::vector<AudioStreamContainer*> GetGroups();
  // In index order; empty when there are no groups.
  static std::vector<AudioStreamContainer*> GetGroups(bool music_like);
  static size_t GroupCount();

  static void SetVolume(float volume, bool save_prefs = false);
  static float GetVolume();
  static void Mute(bool main_mute, bool save_prefs = false);
  static bool IsMuted();
  static void Pause(bool param);
  static bool IsPaused();
  static void SetSoundsVolume(float volume, bool save_prefs = false);
  static void SetMusicVolume(float volume, bool save_prefs = false);
  // Deprecated (mute the main output or single groups), kept for GameSettings.
  static void MuteAllStreams(bool mute, bool save_prefs = false);
  static void EnableSounds(bool enable, bool save_prefs = false);
  // The sum of the groups' counts.
  static int StopSound(std::string_view snd_name, float fade_duration = 0);
  static void Release(bool leave_music = false);
  static void ReleaseLeaveMusic();
  static void ReleaseOnChangeScene(bool enabled);
  static bool IsEnabledSounds();
  static bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence = false);
  static ClipPtr GetSound(std::string_view snd_name);
  static bool IsValidPlay();

  // Entry points. Names may hold pause tokens: PAUSE followed by seconds.
  static AudioHandler Play(std::vector<ClipPtr> clip,
                           std::source_location where = std::source_location::current());
  static AudioHandler Play(const std::vector<std::string>& sound,
                           std::source_location where = std::source_location::current());
  // Braced lists of names: `Play({"a", "||0.5", "b"})`.
  static AudioHandler Play(std::initializer_list<std::string> sound,
                           std::source_location where = std::source_location::current()) {
    return Play(std::vector<std::string>(sound), where);
  }
  static AudioHandler PlayRandom(std::initializer_list<std::string> sound,
                                 std::source_location where = std::source_location::current()) {
    return PlayRandom(std::vector<std::string>(sound), where);
  }
  static AudioHandler PlayRandom(const std::vector<std::string>& sound,
                                 std::source_location where = std::source_location::current());
  static AudioHandler PlayRandom(const std::vector<ClipPtr>& clip,
                                 std::source_location where = std::source_location::current());
  static PlayingSound PlayMusic(const std::string& name, float volume = 1, bool loop = true);
  static PlayingSound PlayMusic(ClipPtr clip, float volume = 1, bool loop = true);
  static PlayingSound PlayVoice(const std::string& snd_name, float volume_override = 1,
                                bool loop = false);

  // Transition handlers (subscribed to the scene loader at creation).
  static void OnSceneTransitionStart();
  static void OnSceneLoadProgressChange(float progress);

  // Developer menu: the toggle "Enable Music", on while the music group is
  // not muted; a change mutes or unmutes it for this run only.
  static void AddMuteMusicToHiddenMenu(platform::RectTransform& parent);

  // Creates the module now when it does not exist (or belongs to an engine
  // that is gone).
  static void EnsureCreated();
  static bool created() { return created_; }
  // Drops the groups without calling any listener, unsubscribes, and leaves
  // the module to be created again on next use (fresh runs in tests).
  static void Reset();

 private:
  static std::vector<std::unique_ptr<AudioStreamContainer>>& groups();
  static void Create();

  static inline std::vector<std::unique_ptr<AudioStreamContainer>> groups_;
  static inline bool created_ = false;
};

}  // namespace Kelto::Audio
