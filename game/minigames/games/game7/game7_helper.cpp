/*
 * Each call passes its stage's helper item to the base class's InitiateHelperItem.
 */
#include "game/minigames/games/game7/game7_helper.h"

namespace Game::Game7 {

void Game7Helper::FoodHelp() {
  InitiateHelperItem(_foodHelper);
}

void Game7Helper::DoorHelp() {
  InitiateHelperItem(_doorHelper);
}

}  // namespace Game::Game7
