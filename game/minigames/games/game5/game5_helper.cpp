/*
 * Each method passes its own helper item to the base class's `InitiateHelperItem`.
 */
#include "game/minigames/games/game5/game5_helper.h"

namespace Game::Game5 {

void Game5Helper::ChairHelp() {
  InitiateHelperItem(_chairHelper);
}

void Game5Helper::KeyHelp() {
  InitiateHelperItem(_keyHelper);
}

void Game5Helper::ChestHelp() {
  InitiateHelperItem(_chestHelper);
}

}  // namespace Game::Game5
