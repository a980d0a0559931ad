// Game3Manager: tidying the hall. The things lying about must all go to
// their places, in any order, before the door opens and the family leaves.
//
// After the intro line every thing becomes draggable at once, the bubble
// over Brumo pictures them all (each picture goes when its thing is placed)
// and the hints follow the first thing still lying about. A child who has
// not placed anything 2.8 s after the line is shown every place. The last
// drop hides the bubble; 1.2 s later the door swings open and Brumo walks
// out after the joy lines.
#pragma once

#include <vector>

#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/framework/cloud_hint.h"
#include "game/minigames/games/game3/game3_helper.h"
#include "game/minigames/interaction/open_thing_by_touch.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

namespace Game::Game3 {

class Game3Manager : public AGameManager {
 public:
  platform::Ref<OpenThingByTouch> _doorController;
  platform::Ref<platform::Transform> _doorNearPosition;
  std::vector<platform::Ref<SimpleDragController>> _dragObjects;
  // The bubble; a Game3CloudHint beside it hides the pictures one by one.
  platform::Ref<CloudHint> _cloudHint;

  // The helper as this game's helper; empty when it is another type.
  platform::Ref<Game3Helper> GameHelper() const { return GameHelperAs<Game3Helper>(); }

  void Tutorial_Intro() override;
  // The joy lines and Brumo's walk out, then the base end (the map).
  void Tutorial_End() override;

  // 2.8 s from now: when nothing has been placed yet, shows every place.
  void CheckPlayerActivity();
  // Makes every thing draggable and listens for its drop.
  void ActiveDragObjects();
  // A thing was placed: the hints move on, then the level may be done.
  void DragObjectComplete();
  // True once nothing is left to place; the bubble then goes and the door
  // step starts.
  bool CheckDragCompelte();
  // 1.2 s from now the door opens; a third of its turn later, the end.
  void Tutorial_2_Door();

 private:
  bool AnyStillActive() const;
};

}  // namespace Game::Game3
