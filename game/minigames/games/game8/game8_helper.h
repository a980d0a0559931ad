// Game8Helper: the hints of the pallet game. One drag helper per thing on
// the pallet, then the door's touch helper last: the hints follow the first
// thing still to move, and once nothing can be dragged the door's item is
// the first whose interaction is available.
#pragma once

#include <vector>

#include "game/minigames/framework/a_game_helper.h"
#include "game/minigames/framework/a_helper_item.h"
#include "platform/object/ref.h"

namespace Game::Game8 {

class Game8Helper : public AGameHelper {
 public:
  // One per draggable in the scene's order, the door's item last.
  std::vector<platform::Ref<AHelperItem>> _helpers;

  // Initiates the first item whose interaction is available now; nothing
  // when there is none.
  void ActiveSomeHelper();
};

}  // namespace Game::Game8
