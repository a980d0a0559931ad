/*
 * Passes the iron's helper item to the base class's `InitiateHelperItem`.
 */
#include "game/minigames/games/game4/game4_helper.h"

namespace Game::Game4 {

void Game4Helper::FireIronHelp() {
  InitiateHelperItem(_fireIronHelper);
}

}  // namespace Game::Game4
