/*
 * Hands the hint item of a stage to the base helper's InitiateHelperItem; a stage whose item is
 * not set goes without a hint.
 */
#include "game/minigames/games/game1/game1_helper.h"

namespace Game::Game1 {

void Game1Helper::BucketHelp() {
  if (_bucketHelper) InitiateHelperItem(_bucketHelper);
}

void Game1Helper::StickHelp() {
  if (_stickHelper) InitiateHelperItem(_stickHelper);
}

void Game1Helper::LockHelp() {
  if (_lockHelper) InitiateHelperItem(_lockHelper);
}

}  // namespace Game::Game1
