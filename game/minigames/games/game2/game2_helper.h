// Game2Helper: the hints of game 2, one helper item per stage: the scoop to
// put under the tap, then the key to put into the door's lock.
#pragma once

#include "game/minigames/framework/a_game_helper.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "platform/object/ref.h"

namespace Game::Game2 {

class Game2Helper : public AGameHelper {
 public:
  platform::Ref<SimpleDragHelper> _bailerHelper;
  platform::Ref<SimpleDragHelper> _doorsKeyHelper;

  void BailerHelp();
  void DoorKeyHelp();
};

}  // namespace Game::Game2
