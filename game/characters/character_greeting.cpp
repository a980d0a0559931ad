/*
 * Answers a touch with speech and a wave, unless a sound is playing.
 */
#include "game/characters/character_greeting.h"

namespace Game::Characters {

void CharacterGreeting::OnTouchDown() {
  if (!model || line.empty() || model->PlayingSoundDuration() > 0) return;
  model->Talk(line);
  model->Wave();
}

}  // namespace Game::Characters
