// AudioStreamContainer: one stream group.
//
// It pools its playback streams on a persistent holder object
// ("[<name>] AudioSources", never destroyed), keeps the group volume and mute
// (read once from the preferences, written back only when asked to save),
// the solo rule (a new sound stops the others), volume fades in 0.2 s steps
// of real time, time-scale handling, and four events. `OnSoundPlayingRequest`
// and `OnStopSound` let another player join the group's queries: listeners
// add the sounds they handle to the counter (the name is empty when all
// sounds are meant). Listener failures of the plain events are logged with
// "Audio group <name>"; `groupMuted` is a safe event.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/audio_group_settings.h"
#include "audio/playing_sound.h"
#include "core/safe_event.h"
#include "platform/object/delegate.h"
#include "platform/object/event.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/routine/routine_handle.h"

namespace Kelto::Audio {

class AudioStream;

class AudioStreamContainer {
 public:
  using CounterCallback = platform::Delegate<void(const std::string&, int&)>;
  using CounterEvent = platform::Event<const std::string&, int&>;

  static constexpr std::string_view volume_pref_prefix = "keltogroupvolume";
  static constexpr std::string_view mute_pref_prefix = "keltogroupmuted";
  // Development builds complain above this many streams in one group.
  static constexpr size_t kManyStreams = 15;

  AudioStreamContainer(AudioGroupSettings group_settings, std::string name);
  ~AudioStreamContainer();
  AudioStreamContainer(const AudioStreamContainer&) = delete;
  AudioStreamContainer& operator=(const AudioStreamContainer&) = delete;

  void SetVolume(float value, bool save_prefs = false);
  // A fade over `duration` seconds; not positive: the immediate change.
  void SetVolume(float value, float duration, bool save_prefs = false);
  float Volume() const { return volume; }
  void Volume(float value) { SetVolume(value, false); }
  float VolumeMultiplierForStreams() const {
    return volume * group_settings.volume_multiplier * duck;
  }
  // A passing factor on the group's streams (music under a voice line),
  // apart from the volume the player sets and the preferences keep.
  void Duck(float factor);
  void Mute(bool param, bool save_prefs = false);
  bool IsMuted() const { return mute; }
  bool IsMusicLike() const { return group_settings.isMusicLike; }
  bool Solo() const { return solo_playing; }
  void Solo(bool value) { solo_playing = value; }
  bool HandleTimeScale() const { return handle_time_scale; }
  void HandleTimeScale(bool value);

  int StopSound(std::string_view snd_name, float fade_duration = 0);
  void StopSounds(float fade_duration = 0);
  // Deprecated: StopSounds(0).
  void Release() { StopSounds(0); }
  bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence = false);
  bool IsSoundPlayingAny();
  // None for an empty name or when no stream plays that name.
  PlayingSound GetPlaying(std::string_view snd_name) const;
  std::vector<PlayingSound> GetAllPlaying() const;

  // Module-internal.
  void OnPrepareNewSound();
  std::shared_ptr<AudioStream> GetEmpty();
  void BindStream(std::shared_ptr<AudioStream> stream);
  void UnbindStream(const AudioStream& stream);
  // Source volume factor and mute a stream of this group gets.
  void ApplyVolume(float value);
  // Stops every stream without calling listeners (module reset).
  void Detach();

  std::string stream_type_name;
  AudioGroupSettings group_settings;
  platform::Ref<platform::GameObject> src_parent;
  std::vector<std::shared_ptr<AudioStream>> elements;
  float volume = 1;
  float duck = 1;
  bool handle_time_scale = false;
  bool mute = false;
  bool solo_playing = false;
  platform::RoutineHandle fadeVolumeAction;

  CounterEvent OnSoundPlayingRequest;
  CounterEvent OnStopSound;
  platform::Event<float> OnGroupVolumeChanged;
  SafeEvent<void(bool)> groupMuted;
  SafeEvent<void(bool)>& OnGroupMuted() { return groupMuted; }

 private:
  void RaiseVolumeChanged(float factor);
  int RaiseCounter(CounterEvent& event, const std::string& name, int count);
  // Stops the listed streams, each at most once, whatever the list does meanwhile.
  static void StopAll(const std::vector<std::shared_ptr<AudioStream>>& streams,
                      float fade_duration);
};

}  // namespace Kelto::Audio
