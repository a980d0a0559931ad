// Game8Manager: the pallet in front of the door. Things piled on a pallet
// block the way; each must be moved to its place, in any order, and then
// the child opens the door with a tap.
//
// The intro line and the first-move check start together: 2.8 s later,
// when nothing has been placed yet, every place is shown. When the line
// ends the bubble appears, every thing becomes draggable and the hints
// follow the first thing still on the pallet. The last drop hides the
// bubble and makes the door tappable (its helper item now counting); the
// door's opening brings the joy lines, and the family walks to the doorway.
#pragma once

#include <vector>

#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/framework/cloud_hint.h"
#include "game/minigames/games/game8/game8_helper.h"
#include "game/minigames/interaction/open_thing_by_touch.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

namespace Game::Game8 {

class Game8Manager : public AGameManager {
 public:
  platform::Ref<OpenThingByTouch> _doorController;
  platform::Ref<platform::Transform> _doorNearPosition;
  std::vector<platform::Ref<SimpleDragController>> _dragObjects;
  platform::Ref<CloudHint> _cloudHint;

  // The helper as this game's helper; empty when it is another type.
  platform::Ref<Game8Helper> GameHelper() const { return GameHelperAs<Game8Helper>(); }

  void Tutorial_Intro() override;
  // Both walk to the doorway; 0.8 s later the base end (the map).
  void Tutorial_End() override;

  // 2.8 s from now: when nothing has been placed yet, shows every place.
  void CheckPlayerActivity();
  // Makes every thing draggable and listens for its drop.
  void ActiveDragObjects();
  // A thing was placed: the hints move on, then the stage may be done.
  void DragObjectComplete();
  // True once nothing is left to place; the bubble then goes and the door
  // step starts.
  bool CheckDragCompelte();
  // The door becomes tappable and its hint counts; Brumo says the way is clear.
  void Tutorial_Door();
  // The door has opened: the joy lines, then the end.
  void Tutorial_Go();

 private:
  bool AnyStillActive() const;
  bool AnyPlaced() const;
  platform::Ref<Game8Manager> Self() { return platform::Ref<Game8Manager>(this); }
};

}  // namespace Game::Game8
