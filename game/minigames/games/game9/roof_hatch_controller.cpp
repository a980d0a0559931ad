/*
 * Drives the hatch lid through its animator: a trigger starts the motion and the last frame's
 * event switches the animator off. Without an animator both steps pass it over, yet the base's
 * last-frame handling still runs.
 */
#include "game/minigames/games/game9/roof_hatch_controller.h"

#include "platform/object/game_object.h"

namespace Game::Game9 {

void RoofHatchController::Awake() {
  if (!_animator) _animator = gameObject().GetComponent<platform::Animator>();
}

float RoofHatchController::OpenHatch() {
  if (!_animator) return 0;
  _animator->SetTrigger(OPEN_HATCH_TRIGGERNAME);
  return _animator->GetCurrentAnimatorStateInfo().length;
}

void RoofHatchController::AnimationLastFrame() {
  if (_animator) _animator->enabled(false);
  AnimationTrigger::AnimationLastFrame();
}

}  // namespace Game::Game9
