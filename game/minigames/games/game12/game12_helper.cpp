/*
 * Starts the hint of one stage at a time; a stage whose item is unset simply gets no hint.
 */
#include "game/minigames/games/game12/game12_helper.h"

namespace Game::Game12 {

void Game12Helper::DustHelp() {
  if (_dustHelper) InitiateHelperItem(_dustHelper);
}

void Game12Helper::LampSwitcherHelp() {
  if (_lamppSwitcherHelper) InitiateHelperItem(_lamppSwitcherHelper);
}

void Game12Helper::DoorHelp() {
  if (_doorHelper) InitiateHelperItem(_doorHelper);
}

}  // namespace Game::Game12
