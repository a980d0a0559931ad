// Game11Helper: the hints of game 11, one item per stage: the blanket over
// the mirror to tap, the duster to bring to Brumo, then the door.
#pragma once

#include "game/minigames/framework/a_game_helper.h"
#include "game/minigames/interaction/mouse_event_handler.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "game/minigames/interaction/simple_touch_helper.h"
#include "platform/object/ref.h"

namespace Game::Game11 {

class Game11Helper : public AGameHelper {
 public:
  platform::Ref<SimpleDragHelper> _dusterHelper;
  // Its touch handler is the blanket's.
  platform::Ref<SimpleTouchHelper> _mirrorHelper;
  platform::Ref<SimpleTouchHelper> _doorHelper;

  // The duster's drag controller; empty without the item.
  platform::Ref<SimpleDragController> DusterDragController() const;
  // The door item's touch handler; empty without the item.
  platform::Ref<MouseEventHandler> DoorController() const;

  void DusterHelp();
  void MirrorHelp();
  void DoorHelp();
};

}  // namespace Game::Game11
