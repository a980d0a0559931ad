/*
 * Moves the scoop's picture between its poses with short tweens. The picture is a child of the
 * dragged object, so its local position is recorded once at creation, and the end pose uses that
 * record to bring it back.
 */
#include "game/minigames/games/game2/bailer_controller.h"

#include "platform/object/game_object.h"
#include "platform/tween/tweens.h"

namespace Game::Game2 {

namespace {

constexpr platform::Vec3 kTurnedOver{0, 0, 180};

}  // namespace

void BailerController::Awake() {
  SimpleDragController::Awake();
  // Recorded before any pose tween can move the picture; SetEndPosition returns to this value.
  if (_movableSpriteRenderer) _lastPosition = _movableSpriteRenderer->transform().localPosition();
}

void BailerController::SetInHandPosition() {
  if (!_movableSpriteRenderer) return;
  platform::SpriteRenderer& picture = *_movableSpriteRenderer;
  platform::Transform& t = picture.transform();
  // The target is absolute and z is kept, so a second call leads to the same pose.
  platform::MoveLocalTo(t, {in_hand_position.x, in_hand_position.y, t.localPosition().z},
                        in_hand_duration);
  picture.flipX(false);
  picture.flipY(true);
}

void BailerController::SetEndPosition() {
  // The dragged object is what turns and moves; without one, the controller's own transform does.
  platform::Transform& scoop = _movableObject ? _movableObject->transform() : transform();
  platform::RotateTo(scoop, kTurnedOver, endpos_tween_speed);
  if (_endPositonPoint) platform::MoveTo(scoop, _endPositonPoint->position(), endpos_tween_speed);
  // The picture leaves the hand's offset and sits on the scoop again.
  if (_movableSpriteRenderer)
    platform::MoveLocalTo(_movableSpriteRenderer->transform(), _lastPosition, endpos_tween_speed);
}

}  // namespace Game::Game2
