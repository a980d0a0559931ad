// SceneBackgroundMusic: a scene's music, always at VOLUME; a scene that names
// no tune (a clip, given when the component is added, as it starts playing
// at once) gets one of the two lounge tunes. Plays in the MUSIC group unless
// the scene chooses another.
#pragma once

#include <string>
#include <utility>

#include "game/minigames/framework/background_sound.h"

namespace Game {

class SceneBackgroundMusic : public BackgroundSound {
 public:
  static constexpr float VOLUME = 0.6f;

  explicit SceneBackgroundMusic(std::string clip = {}) {
    _streamGroup = Kelto::Audio::StreamGroup::MUSIC;
    _clip = std::move(clip);
  }

  void Awake() override;
};

}  // namespace Game
