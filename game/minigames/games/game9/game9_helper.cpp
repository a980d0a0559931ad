/*
 * Passes the ladder's or the cord's item to InitiateHelperItem, doing nothing when that item is
 * unset.
 */
#include "game/minigames/games/game9/game9_helper.h"

namespace Game::Game9 {

void Game9Helper::RollingLadderHelp() {
  if (_rollingLadderHelper) InitiateHelperItem(_rollingLadderHelper);
}

void Game9Helper::HatchThreadHelp() {
  if (_hatchThreadHelper) InitiateHelperItem(_hatchThreadHelper);
}

}  // namespace Game::Game9
