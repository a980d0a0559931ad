/*
 * Passes the game's settings calls on to the audio, vibration and localization services. Values
 * are read from those services each time, so there is no copy here to fall out of step. The only
 * things owned here are the two on/off events, which Switch raises; the volume and vibration
 * events belong to the services themselves.
 */
#include "game/progress/game_settings.h"

#include "audio/audio_controller_base.h"
#include "audio/audio_handler_extensions.h"
#include "audio/vibration.h"
#include "localization/localization_manager.h"

namespace Game {

namespace {

using Kelto::Audio::AudioHandlerExtensions;
using Kelto::Audio::StreamGroup;

// A function-local static is built on first use, so subscribing works however early it happens.
Kelto::SafeEvent<void(bool)>& SoundsEnabled() {
  static Kelto::SafeEvent<void(bool)> event;
  return event;
}
Kelto::SafeEvent<void(bool)>& MusicEnabled() {
  static Kelto::SafeEvent<void(bool)> event;
  return event;
}

// The streams store muting, the opposite of enabled, hence the negation. Muting goes first, so a
// listener that asks IsSoundsEnabled reads the state after the switch. Both events are raised on
// each call, even when the state was already the same.
void Switch(bool enabled) {
  Kelto::Audio::AudioControllerBase::MuteAllStreams(!enabled, true);
  SoundsEnabled().Invoke(enabled);
  MusicEnabled().Invoke(enabled);
}

}  // namespace

bool GameSettings::IsSoundsEnabled() {
  return !AudioHandlerExtensions::Container(StreamGroup::FX).IsMuted();
}

bool GameSettings::IsMusicEnabled() {
  return IsSoundsEnabled();
}

void GameSettings::EnableSounds(bool enabled) {
  Switch(enabled);
}
void GameSettings::EnableMusic(bool enabled) {
  Switch(enabled);
}

float GameSettings::GetSoundsVol() {
  return AudioHandlerExtensions::Container(StreamGroup::FX).volume;
}

void GameSettings::SetSoundsVol(float volume) {
  AudioHandlerExtensions::Container(StreamGroup::FX).SetVolume(volume, true);
}

float GameSettings::GetMusicVol() {
  return AudioHandlerExtensions::Container(StreamGroup::MUSIC).volume;
}

void GameSettings::SetMusicVol(float volume) {
  AudioHandlerExtensions::Container(StreamGroup::MUSIC).SetVolume(volume, true);
}

bool GameSettings::IsVibroEnabled() {
  return Kelto::Vibration::IsEnabled();
}
void GameSettings::EnableVibro(bool enabled) {
  Kelto::Vibration::SetEnabled(enabled, true);
}

Kelto::Language GameSettings::GetCurrentLang() {
  return Kelto::Localization::LocalizationManager::GetLanguage();
}

void GameSettings::SetCurrentLang(Kelto::Language) {}

// Returns a reference to the container's own event, so a caller must subscribe on it directly and
// not on a copy.
platform::Event<float>& GameSettings::OnMusicVolumeChanged() {
  return AudioHandlerExtensions::Container(StreamGroup::MUSIC).OnGroupVolumeChanged;
}

platform::Event<float>& GameSettings::OnSoundsVolumeChanged() {
  return AudioHandlerExtensions::Container(StreamGroup::FX).OnGroupVolumeChanged;
}

platform::Event<bool>& GameSettings::OnVibroEnabled() {
  return Kelto::Vibration::OnVibroEnabled;
}

Kelto::SafeEvent<void(bool)>& GameSettings::OnSoundsEnabled() {
  return SoundsEnabled();
}
Kelto::SafeEvent<void(bool)>& GameSettings::OnMusicEnabled() {
  return MusicEnabled();
}

}  // namespace Game
