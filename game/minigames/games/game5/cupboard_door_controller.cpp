/*
 * Passes the door's state on to the things inside and the chest, once the base handler has run;
 * empty handles are skipped.
 */
#include "game/minigames/games/game5/cupboard_door_controller.h"

namespace Game::Game5 {

void CupboardDoorController::OnOpen() {
  OpenThingByTouch::OnOpen();
  SetCupboardActive(true);
}

void CupboardDoorController::OnClose() {
  OpenThingByTouch::OnClose();
  SetCupboardActive(false);
}

void CupboardDoorController::SetCupboardActive(bool v) {
  for (const auto& stuff : _stuffs)
    if (stuff) stuff->SetActive(v);
  if (_chestController) _chestController->SetActive(v);
}

}  // namespace Game::Game5
