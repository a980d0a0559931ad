// SceneBackgroundMusic: a scene's music, always at VOLUME; a scene that names
// no tune gets one of the two lounge tunes. Plays in the MUSIC group unless
// the scene chooses another.
#pragma once

#include "game/minigames/framework/background_sound.h"

namespace Game {

class SceneBackgroundMusic : public BackgroundSound {
 public:
  static constexpr float VOLUME = 0.6f;

  SceneBackgroundMusic() { _streamGroup = Kelto::Audio::StreamGroup::MUSIC; }

  void Awake() override;
};

}  // namespace Game
