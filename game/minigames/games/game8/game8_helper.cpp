/*
 * Walks the list in order, skipping empty slots, and stops after the first item started.
 */
#include "game/minigames/games/game8/game8_helper.h"

namespace Game::Game8 {

void Game8Helper::ActiveSomeHelper() {
  for (const platform::Ref<AHelperItem>& item : _helpers) {
    if (item && item->CanActive()) {
      InitiateHelperItem(item);
      return;
    }
  }
}

}  // namespace Game::Game8
