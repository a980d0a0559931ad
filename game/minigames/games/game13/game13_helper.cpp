/*
 * Starts the hints of the three stages; the newspapers are scanned in list order, so the hint
 * follows the vector and not the order of the player's taps.
 */
#include "game/minigames/games/game13/game13_helper.h"

namespace Game::Game13 {

platform::Ref<SimpleDragController> Game13Helper::CrowbarDragController() const {
  return _crowbarHelper ? _crowbarHelper->DragController() : platform::Ref<SimpleDragController>();
}

platform::Ref<SimpleDragController> Game13Helper::KeyDragController() const {
  return _keyHelper ? _keyHelper->DragController() : platform::Ref<SimpleDragController>();
}

void Game13Helper::ActiveSomeHelper() {
  if (currentHelper && !currentHelper->CanActive()) currentHelper->SetHelperActive(false);
  // With papers 0 and 2 cleared, paper 1 is started; when none can act, nothing is.
  for (const platform::Ref<SimpleTouchHelper>& item : _newspapersHelpers) {
    if (item && item->CanActive()) {
      InitiateHelperItem(item);
      return;
    }
  }
}

void Game13Helper::CrowbarHelp() {
  if (_crowbarHelper) InitiateHelperItem(_crowbarHelper);
}

void Game13Helper::KeyHelp() {
  if (_keyHelper) InitiateHelperItem(_keyHelper);
}

}  // namespace Game::Game13
