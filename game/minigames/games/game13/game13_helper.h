// Game13Helper: the hints of game 13: one item per newspaper piled over the
// chest and the crowbar, then the crowbar to take to the crack in the beam,
// then the key to take to the chest's lock.
#pragma once

#include <vector>

#include "game/minigames/framework/a_game_helper.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "game/minigames/interaction/simple_touch_helper.h"
#include "platform/object/ref.h"

namespace Game::Game13 {

class Game13Helper : public AGameHelper {
 public:
  std::vector<platform::Ref<SimpleTouchHelper>> _newspapersHelpers;
  platform::Ref<SimpleDragHelper> _crowbarHelper;
  platform::Ref<SimpleDragHelper> _keyHelper;

  const std::vector<platform::Ref<SimpleTouchHelper>>& NewspapersHelpers() const {
    return _newspapersHelpers;
  }
  platform::Ref<SimpleDragController> CrowbarDragController() const;
  platform::Ref<SimpleDragController> KeyDragController() const;

  // Initiates the first newspaper item that can still be tapped. Called
  // again at every newspaper cleared, so the hint moves on to the next one:
  // the current item, once its paper is gone, is stopped first (acting for
  // the player raises no touch-up, so nothing else would stop it).
  void ActiveSomeHelper();
  void CrowbarHelp();
  void KeyHelp();
};

}  // namespace Game::Game13
