// Game10Helper: the hints of game 10, one item per stage: the three boxes of
// the pyramid (big, medium, small, in that order), the key on the wardrobe,
// the sack to soften the jump, and the door.
#pragma once

#include "game/minigames/framework/a_game_helper.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "game/minigames/interaction/simple_touch_helper.h"
#include "platform/object/ref.h"

namespace Game::Game10 {

class Game10Helper : public AGameHelper {
 public:
  platform::Ref<SimpleDragHelper> _bigBoxHelper;
  platform::Ref<SimpleDragHelper> _mediumBoxHelper;
  platform::Ref<SimpleDragHelper> _smallBoxHelper;
  platform::Ref<SimpleDragHelper> _sackHelper;
  platform::Ref<SimpleTouchHelper> _keyHelper;
  platform::Ref<SimpleTouchHelper> _doorHelper;

  // The draggables of the drag items; empty when an item is missing.
  platform::Ref<SimpleDragController> BigBoxDragController() const { return Of(_bigBoxHelper); }
  platform::Ref<SimpleDragController> MediumBoxDragController() const {
    return Of(_mediumBoxHelper);
  }
  platform::Ref<SimpleDragController> SmallBoxDragController() const { return Of(_smallBoxHelper); }
  platform::Ref<SimpleDragController> SackDragController() const { return Of(_sackHelper); }

  void BigBoxHelp();
  void MediumBoxHelp();
  void SmallBoxHelp();
  void SackHelp();
  void KeyHelp();
  void DoorHelp();

 private:
  static platform::Ref<SimpleDragController> Of(const platform::Ref<SimpleDragHelper>& item) {
    return item ? item->DragController() : platform::Ref<SimpleDragController>();
  }
};

}  // namespace Game::Game10
