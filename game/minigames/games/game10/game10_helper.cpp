/*
 * Starts one stage's hint per call by passing that stage's item to the base `InitiateHelperItem`;
 * when the item is not set, the call does nothing and the base is not told.
 */
#include "game/minigames/games/game10/game10_helper.h"

namespace Game::Game10 {

void Game10Helper::BigBoxHelp() {
  if (_bigBoxHelper) InitiateHelperItem(_bigBoxHelper);
}

void Game10Helper::MediumBoxHelp() {
  if (_mediumBoxHelper) InitiateHelperItem(_mediumBoxHelper);
}

void Game10Helper::SmallBoxHelp() {
  if (_smallBoxHelper) InitiateHelperItem(_smallBoxHelper);
}

void Game10Helper::SackHelp() {
  if (_sackHelper) InitiateHelperItem(_sackHelper);
}

void Game10Helper::KeyHelp() {
  if (_keyHelper) InitiateHelperItem(_keyHelper);
}

void Game10Helper::DoorHelp() {
  if (_doorHelper) InitiateHelperItem(_doorHelper);
}

}  // namespace Game::Game10
