// Game12Helper: the hints of game 12, one item per stage: the lamp's switch
// to tap, the brush to bring to Brumo, then the door.
#pragma once

#include "game/minigames/framework/a_game_helper.h"
#include "game/minigames/interaction/mouse_event_handler.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "game/minigames/interaction/simple_touch_helper.h"
#include "platform/object/ref.h"

namespace Game::Game12 {

class Game12Helper : public AGameHelper {
 public:
  // The brush.
  platform::Ref<SimpleDragHelper> _dustHelper;
  platform::Ref<SimpleTouchHelper> _lamppSwitcherHelper;
  platform::Ref<SimpleTouchHelper> _doorHelper;

  platform::Ref<SimpleDragController> DustDragController() const {
    return _dustHelper ? _dustHelper->DragController() : platform::Ref<SimpleDragController>();
  }
  // The door item's touch handler.
  platform::Ref<MouseEventHandler> DoorController() const {
    return _doorHelper ? _doorHelper->MouseHandler() : platform::Ref<MouseEventHandler>();
  }

  void DustHelp();
  void LampSwitcherHelp();
  void DoorHelp();
};

}  // namespace Game::Game12
