/*
 * Plays one effect at a time: the handle of the last one is kept, so that it can be stopped, if
 * still live, before the next.
 */
#include "game/minigames/framework/sound_controller.h"

#include "audio/audio_controller.h"

namespace Game {

void SoundController::PlaySound(Speeches::Sound sound) {
  if (_playingSound.IsLive()) _playingSound.Stop();
  _clip = Speeches::Sounds::GetClip(sound);
  if (!_clip.empty())
    _playingSound =
        Kelto::Audio::AudioController::PlaySound(_clip, Kelto::Audio::StreamGroup::FX, 1, false);
}

}  // namespace Game
