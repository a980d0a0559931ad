// GameSettings: the player's sound, music, vibration and language settings
// as the game reads and changes them.
//
// A facade without state: the switches and volumes are the stream groups'
// mute flags and volumes (which persist them), vibration is the vibration
// service's, the language the localization manager's. Sounds and music share
// one switch: it mutes or unmutes every group, and reads the FX group.
// Callable once the audio module, vibration and localization have started.
#pragma once

#include "audio/audio_stream_container.h"
#include "core/language.h"
#include "core/safe_event.h"
#include "platform/object/event.h"

namespace Game {

class GameSettings {
 public:
  static bool IsSoundsEnabled();
  static bool IsMusicEnabled();
  // Both mute or unmute every group, saved.
  static void EnableSounds(bool enabled);
  static void EnableMusic(bool enabled);
  static float GetSoundsVol();
  static void SetSoundsVol(float volume);
  static float GetMusicVol();
  static void SetMusicVol(float volume);
  static bool IsVibroEnabled();
  static void EnableVibro(bool enabled);
  static Kelto::Language GetCurrentLang();
  // Has no effect: the language is chosen through the localization manager.
  static void SetCurrentLang(Kelto::Language language);

  // The groups' own events (subscribe on the returned event).
  static platform::Event<float>& OnMusicVolumeChanged();
  static platform::Event<float>& OnSoundsVolumeChanged();
  static platform::Event<bool>& OnVibroEnabled();
  // Told the new state by EnableSounds / EnableMusic (one switch, so both).
  static Kelto::SafeEvent<void(bool)>& OnSoundsEnabled();
  static Kelto::SafeEvent<void(bool)>& OnMusicEnabled();
};

}  // namespace Game
