/*
 * The accessors and hint starters test their own item first, so a scene without that item gets an
 * empty handle or no hint; starting a hint is left to the inherited InitiateHelperItem.
 */
#include "game/minigames/games/game11/game11_helper.h"

namespace Game::Game11 {

platform::Ref<SimpleDragController> Game11Helper::DusterDragController() const {
  return _dusterHelper ? _dusterHelper->DragController() : platform::Ref<SimpleDragController>();
}

platform::Ref<MouseEventHandler> Game11Helper::DoorController() const {
  return _doorHelper ? _doorHelper->MouseHandler() : platform::Ref<MouseEventHandler>();
}

void Game11Helper::DusterHelp() {
  if (_dusterHelper) InitiateHelperItem(_dusterHelper);
}

void Game11Helper::MirrorHelp() {
  if (_mirrorHelper) InitiateHelperItem(_mirrorHelper);
}

void Game11Helper::DoorHelp() {
  if (_doorHelper) InitiateHelperItem(_doorHelper);
}

}  // namespace Game::Game11
