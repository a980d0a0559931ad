// Game5Helper: the hints of game 5: the chair to push under the cupboard,
// the chest in the cupboard, and the key to give to Dadedu.
#pragma once

#include "game/minigames/framework/a_game_helper.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "game/minigames/interaction/simple_touch_helper.h"
#include "platform/object/ref.h"

namespace Game::Game5 {

class Game5Helper : public AGameHelper {
 public:
  // Their drag controllers are the chair and the key.
  platform::Ref<SimpleDragHelper> _chairHelper;
  platform::Ref<SimpleDragHelper> _keyHelper;
  platform::Ref<SimpleTouchHelper> _chestHelper;

  platform::Ref<SimpleDragHelper> ChairHelper() const { return _chairHelper; }
  platform::Ref<SimpleDragHelper> KeyHelper() const { return _keyHelper; }

  void ChairHelp();
  void KeyHelp();
  void ChestHelp();
};

}  // namespace Game::Game5
