// Game4Helper: the hints of game 4, where the only stage is bringing the
// fire iron to Dadedu.
#pragma once

#include "game/minigames/framework/a_game_helper.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "platform/object/ref.h"

namespace Game::Game4 {

class Game4Helper : public AGameHelper {
 public:
  platform::Ref<SimpleDragHelper> _fireIronHelper;

  // Starts the fire iron's countdown.
  void FireIronHelp();
};

}  // namespace Game::Game4
