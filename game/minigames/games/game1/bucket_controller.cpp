/*
 * Completes the drop once, then turns the bucket with a tween whose completion swaps the two
 * pictures. The turn can also be asked for directly, without a drop.
 */
#include "game/minigames/games/game1/bucket_controller.h"

#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/tween/component_tweens.h"
#include "platform/tween/tweens.h"

namespace Game::Game1 {

void BucketController::OnDragComplete() {
  if (_completed) return;
  // Set before the base call, so a completion arriving while that call runs returns at the test
  // above.
  _completed = true;
  SimpleDragController::OnDragComplete();
  TurnOver();
}

void BucketController::TurnOver() {
  // A turn still under way is dropped, so that two tweens never drive the same rotation.
  if (_turnTween.IsActive()) _turnTween.Kill();
  platform::Ref<BucketController> self(this);
  _turnTween = platform::RotateLocalTo(transform(), {0, 0, turn_angle}, turn_duration,
                                       platform::RotateMode::Fast)
                   .OnComplete([self] {
                     if (!self) return;
                     if (self->_movableSpriteRenderer)
                       platform::FadeTo(*self->_movableSpriteRenderer, 0, own_fade_duration);
                     // Both fades start together: the old picture is gone after 0.2 s, the new one
                     // is full at 0.4 s.
                     if (self->_upDownSprite)
                       platform::FadeTo(*self->_upDownSprite, 1, up_down_fade_duration);
                   });
}

void BucketController::SetSortingLayer(const std::string& name) {
  if (_movableSpriteRenderer) _movableSpriteRenderer->sortingLayerName(name);
  if (_upDownSprite) _upDownSprite->sortingLayerName(name);
}

}  // namespace Game::Game1
