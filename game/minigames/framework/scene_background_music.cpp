/*
 * Settles volume and fallback tune before the base Awake, which may start playing at once.
 */
#include "game/minigames/framework/scene_background_music.h"

namespace Game {

void SceneBackgroundMusic::Awake() {
  _volume = VOLUME;
  if (_sound == Speeches::Sound::None) _sound = Speeches::Sound::KidLounge;
  BackgroundSound::Awake();
}

}  // namespace Game
