/*
 * Each method passes one drag helper to the base class's `InitiateHelperItem`.
 */
#include "game/minigames/games/game6/game6_helper.h"

namespace Game::Game6 {

void Game6Helper::NewpaperHelp() {
  InitiateHelperItem(_newpaperHelepr);
}

void Game6Helper::PenHelp() {
  InitiateHelperItem(_penHelepr);
}

void Game6Helper::KeyHelp() {
  InitiateHelperItem(_keyHelper);
}

}  // namespace Game::Game6
