#include "game/minigames/framework/background_sound.h"

#include "audio/audio_controller.h"
#include "localization/localization_manager.h"

namespace Game {

using Kelto::Audio::AudioController;

void BackgroundSound::Awake() {
  // A run started in this very scene wakes it before the start-up calls have
  // loaded the sounds; Start, before the first frame, comes after them.
  if (Kelto::Localization::LocalizationManager::storage())
    PlaySound();
  else
    _waitingForSounds = true;
}

void BackgroundSound::Start() {
  if (!_waitingForSounds) return;
  _waitingForSounds = false;
  PlaySound();
}

void BackgroundSound::OnDestroy() {
  StopSound();
}

void BackgroundSound::PlaySound() {
  if (_clip.empty()) _clip = Speeches::Sounds::GetClip(_sound);
  if (!_clip.empty()) AudioController::PlaySound(_clip, _streamGroup, _volume, true);
}

void BackgroundSound::StopSound() {
  if (!_clip.empty() && AudioController::IsSoundPlaying(_clip, _streamGroup))
    AudioController::StopSound(_clip, _streamGroup);
}

}  // namespace Game
