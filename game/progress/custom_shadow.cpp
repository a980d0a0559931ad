/*
 * Finds the image on its own object in Awake and later clears its colour, at once or by a tween;
 * without an image both calls do nothing.
 */
#include "game/progress/custom_shadow.h"

#include "platform/object/game_object.h"
#include "platform/tween/component_tweens.h"

namespace Game {

void CustomShadow::Awake() {
  _shadow = gameObject().GetComponent<platform::Image>();
}

void CustomShadow::QuickDeactivate() {
  if (_shadow) _shadow->color(platform::Color::Clear());
}

void CustomShadow::SlowDeactivate() {
  if (_shadow) platform::ColorTo(*_shadow, platform::Color::Clear(), duration);
}

}  // namespace Game
