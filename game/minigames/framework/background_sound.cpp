#include "game/minigames/framework/background_sound.h"

#include "audio/audio_controller.h"

namespace Game {

using Kelto::Audio::AudioController;

void BackgroundSound::Awake() {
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
