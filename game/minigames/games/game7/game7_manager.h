// Game7Manager: the hungry parrot. The parrot on its perch keeps attacking
// whoever comes near the door; its food lies in the drawer of the bedside
// table. The player opens the drawer and brings the food to Brumo, who sieves
// it into the parrot's bowl; the parrot eats and the player opens the door.
//
// Steps: `Tutorial_Intro` (the attacks begin, Brumo's line), `Turorial_FindFood`
// (the drawer and the food), `Turorial_SeiveFood` (on the food's drop),
// `Turorial_OpenDoor` and `Tutorial_Joy` (on the door's opening, then the
// map). While the manager is enabled the drawer's openings and closings
// switch the food's draggability, so it can be dragged only from the open
// drawer. Each link is a tracked delayed call on scaled time holding a handle
// to the manager.
#pragma once

#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/framework/cloud_hint.h"
#include "game/minigames/games/game7/game7_helper.h"
#include "game/minigames/interaction/open_thing_by_touch.h"
#include "game/minigames/interaction/open_thing_by_touch_vector.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "game/progress/parrot_controller.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/tween/tween.h"

namespace Game::Game7 {

class Game7Manager : public AGameManager {
 public:
  // Seconds between two attacks of the parrot.
  static constexpr float parrot_attack_interval = 8.4f;

  platform::Ref<OpenThingByTouch> _doorController;
  platform::Ref<OpenThingByTouchVector> _bedsidetableController;
  platform::Ref<ParrotController> _parrotController;
  // The food in the parrot's bowl, shown once Brumo has sieved it.
  platform::Ref<platform::GameObject> _parrotFood;
  platform::Ref<CloudHint> _cloudHintFood;
  platform::Ref<CloudHint> _cloudHintDrawer;
  platform::Ref<platform::GameObject> _bannerObject;
  // The pending repeat of the parrot's attack.
  platform::Tween _parrotAtacksTween;

  // Empty when the scene's helper is of another type.
  platform::Ref<Game7Helper> GameHelper() const { return GameHelperAs<Game7Helper>(); }
  // The food: the drag controller of the food's helper item.
  platform::Ref<SimpleDragController> Food() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void Tutorial_Intro() override;
  // Toggles the food's draggability: on at an opening, off at a closing.
  void SetFoodDragActive();
  // An attack now and the next one `parrot_attack_interval` later.
  void ParrotAttacks();
  void Turorial_FindFood();
  // The drawer is open: the food is what is wanted now.
  void ShowFoodCloudHint();
  void Turorial_SeiveFood();
  void Turorial_OpenDoor();
  void Tutorial_Joy();

 private:
  // The drawer is shut again before the food was taken: back to the drawer.
  void ShowDrawerCloudHint();
  void SubscribeDrawer(bool on);
  platform::Ref<Game7Manager> Self() { return platform::Ref<Game7Manager>(this); }

  bool _drawerSubscribed = false;
};

}  // namespace Game::Game7
