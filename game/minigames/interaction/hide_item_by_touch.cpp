/*
 * A tap plays the sound, cuts off further taps before the 0.4 s fade begins, and sets the flag
 * that SetActive checks; the object itself stays in the scene, merely transparent.
 */
#include "game/minigames/interaction/hide_item_by_touch.h"

#include "platform/object/game_object.h"
#include "platform/tween/component_tweens.h"

namespace Game {

void HideItemByTouch::Awake() {
  if (!_spriteRenderer) _spriteRenderer = gameObject().GetComponent<platform::SpriteRenderer>();
  _collider = gameObject().GetComponent<platform::Collider2D>();
}

void HideItemByTouch::SetActive(bool v) {
  if (_collider) _collider->enabled(v && !_hided);
}

void HideItemByTouch::OnTouchDown() {
  _soundController.PlaySound(_sound);
  if (_collider) _collider->enabled(false);
  _hided = true;
  if (_spriteRenderer) platform::FadeTo(*_spriteRenderer, 0, fade_duration);
}

}  // namespace Game
