/*
 * Records the key's starting spot and enables the contents' animator on opening; nothing here
 * disables it again.
 */
#include "game/minigames/games/game5/chest_controller.h"

namespace Game::Game5 {

void ChestController::Awake() {
  OpenThingByTouch::Awake();
  // Without a key `_keyDefaultPosition` keeps its initial value.
  if (_keyController) {
    const platform::Vec3 at = _keyController->transform().localPosition();
    _keyDefaultPosition = {at.x, at.y};
  }
}

void ChestController::OnOpen() {
  OpenThingByTouch::OnOpen();
  if (_contentDropAnimator) _contentDropAnimator->enabled(true);
}

void ChestController::SetChestContentActive(bool /*active*/) {
  if (_contentDropAnimator) _contentDropAnimator->enabled(true);
}

}  // namespace Game::Game5
