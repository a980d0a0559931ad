// SoundController: the one-shot effect of a tappable object. Each tap or
// open component owns one; a new sound stops the one it started before, so
// rapid taps never pile up.
#pragma once

#include <string>

#include "audio/playing_sound.h"
#include "game/characters/sounds.h"

namespace Game {

class SoundController {
 public:
  std::string _clip;
  Kelto::Audio::PlayingSound _playingSound;

  // Stops the previous sound; plays `sound`'s clip (FX, volume 1, once).
  // A sound without a clip only stops the previous one.
  void PlaySound(Speeches::Sound sound);
};

}  // namespace Game
