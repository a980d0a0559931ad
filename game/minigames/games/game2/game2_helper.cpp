/*
 * Maps each stage's request to its helper item and hands it to the base.
 */
#include "game/minigames/games/game2/game2_helper.h"

namespace Game::Game2 {

void Game2Helper::BailerHelp() {
  InitiateHelperItem(_bailerHelper);
}

void Game2Helper::DoorKeyHelp() {
  InitiateHelperItem(_doorsKeyHelper);
}

}  // namespace Game::Game2
