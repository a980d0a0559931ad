/*
 * Picks the next hint by list order, skipping empty entries and items that can't be activated.
 */
#include "game/minigames/games/game3/game3_helper.h"

namespace Game::Game3 {

void Game3Helper::ActiveSomeHelper() {
  for (const platform::Ref<AHelperItem>& item : _helpers) {
    if (item && item->CanActive()) {
      InitiateHelperItem(item);
      return;
    }
  }
}

}  // namespace Game::Game3
