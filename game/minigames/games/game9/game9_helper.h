// Game9Helper: the hints of game 9, one item per stage: the rolling ladder
// to push under the hatch, then the hatch's cord for Dadedu to pull.
#pragma once

#include "game/minigames/framework/a_game_helper.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "game/minigames/interaction/simple_touch_helper.h"
#include "platform/object/ref.h"

namespace Game::Game9 {

class Game9Helper : public AGameHelper {
 public:
  platform::Ref<SimpleDragHelper> _rollingLadderHelper;
  platform::Ref<SimpleTouchHelper> _hatchThreadHelper;

  platform::Ref<SimpleDragHelper> RollingLadderHelper() const { return _rollingLadderHelper; }

  void RollingLadderHelp();
  void HatchThreadHelp();
};

}  // namespace Game::Game9
