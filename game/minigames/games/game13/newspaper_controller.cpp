#include "game/minigames/games/game13/newspaper_controller.h"

#include "game/helpers/qdo_virtual.h"
#include "platform/object/game_object.h"
#include "platform/tween/component_tweens.h"
#include "platform/tween/tweens.h"

namespace Game::Game13 {

using Helpers::QDOVirtual;

void NewspaperController::Awake() {
  MouseEventHandler::Awake();
  if (!_spriteRenderer) _spriteRenderer = gameObject().GetComponent<platform::SpriteRenderer>();
}

void NewspaperController::OnTouchDown() {
  // A touch only arrives on an enabled collider, but the helper item acts
  // through this hook directly: the collider is the paper's one-time switch.
  if (!IsActive()) return;
  _collider->enabled(false);
  _soundController.PlaySound(_sound);
  // The whole level runs on unscaled time; the scene's queue ends the
  // slide with the scene.
  platform::Vec3 to = transform().position();
  to.x = move_x;
  QDOVirtual::AddToQueue(platform::MoveTo(transform(), to, move_duration).SetUpdate(true));
  if (_spriteRenderer)
    QDOVirtual::AddToQueue(platform::FadeTo(*_spriteRenderer, 0, move_duration).SetUpdate(true));
  MouseDown.Invoke();
}

}  // namespace Game::Game13
