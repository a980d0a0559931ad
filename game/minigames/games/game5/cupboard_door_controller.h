// CupboardDoorController: the door of game 5's cupboard. While it stands
// open the things inside and the chest answer taps; shut, none of them does.
// Things already tapped away stay untouchable (HideItemByTouch).
#pragma once

#include <vector>

#include "game/minigames/games/game5/chest_controller.h"
#include "game/minigames/interaction/hide_item_by_touch.h"
#include "game/minigames/interaction/open_thing_by_touch.h"
#include "platform/object/ref.h"

namespace Game::Game5 {

class CupboardDoorController : public OpenThingByTouch {
 public:
  std::vector<platform::Ref<HideItemByTouch>> _stuffs;
  platform::Ref<ChestController> _chestController;

  void SetCupboardActive(bool v);

 protected:
  void OnOpen() override;
  void OnClose() override;
};

}  // namespace Game::Game5
