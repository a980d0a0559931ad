// Game3Helper: the hints of the hall game. One drag helper per thing lying
// about; only one counts at a time, and after every drop the hints move on
// to the first thing still to be put away.
#pragma once

#include <vector>

#include "game/minigames/framework/a_game_helper.h"
#include "game/minigames/framework/a_helper_item.h"
#include "platform/object/ref.h"

namespace Game::Game3 {

class Game3Helper : public AGameHelper {
 public:
  // One per draggable, in the scene's order.
  std::vector<platform::Ref<AHelperItem>> _helpers;

  // Initiates the first item whose interaction is still available; nothing
  // when every thing has been placed.
  void ActiveSomeHelper();
};

}  // namespace Game::Game3
