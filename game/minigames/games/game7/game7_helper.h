// Game7Helper: the hints of game 7: the parrot's food in the bedside
// table's drawer, then the door.
#pragma once

#include "game/minigames/framework/a_game_helper.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "game/minigames/interaction/simple_touch_helper.h"
#include "platform/object/ref.h"

namespace Game::Game7 {

class Game7Helper : public AGameHelper {
 public:
  platform::Ref<SimpleDragHelper> _foodHelper;
  platform::Ref<SimpleTouchHelper> _doorHelper;

  platform::Ref<SimpleDragHelper> FoodHelper() const { return _foodHelper; }

  // Starts the food's countdown.
  void FoodHelp();
  // Starts the door's countdown.
  void DoorHelp();
};

}  // namespace Game::Game7
