/*
 * Starts one alpha tween per live sprite and returns their shared length at once, so a caller can
 * time its next step.
 */
#include "game/minigames/interaction/fade_things.h"

#include "platform/tween/component_tweens.h"

namespace Game {

float FadeThings::Fade(bool toDown) {
  const float alpha = toDown ? _fadeDown : _fadeUp;
  for (const auto& sprite : _sprites)
    if (sprite) platform::FadeTo(*sprite, alpha, _duration);
  return _duration;
}

}  // namespace Game
