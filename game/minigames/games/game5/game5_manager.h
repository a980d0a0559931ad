// Game5Manager: the key in the chest in the cupboard. The way upstairs is
// shut and its key is in a small chest high up in a cupboard. The player
// pushes the chair under the cupboard; Brumo climbs onto it; the player opens
// the cupboard and the chest, the key drops out, and the player gives it to
// Dadedu, who opens the door.
//
// Steps: `Tutorial_Intro` (Brumo sees the shut door and turns to the
// cupboard), `Tutorial_Chair`, `Tutorial_Chest` (Brumo climbs; the cupboard
// may be opened), `CupboardDoorTalk` (its first opening), `Tutorial_Key`
// (the chest's first `AfterOpen`), `Tutorial_OpenDoor`, `Tutorial_End`.
// Every wait is a tracked delayed call on scaled time holding a handle to
// the manager, so a step that outlives the scene does nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/framework/cloud_hint.h"
#include "game/minigames/games/game5/chest_controller.h"
#include "game/minigames/games/game5/cupboard_door_controller.h"
#include "game/minigames/games/game5/game5_helper.h"
#include "game/minigames/interaction/open_thing_by_touch.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"

namespace Game::Game5 {

class Game5Manager : public AGameManager {
 public:
  static inline const std::string chair_sorting_layer = "Foreground";
  static inline const std::string sprites_before_brumo_sorting_layer = "Interactive";
  // How long Dadedu holds the key before the door step.
  static constexpr float key_taken_wait = 2;
  // From Brumo's joy line to Dadedu setting off.
  static constexpr float exit_wait = 2.4f;

  platform::Ref<CupboardDoorController> _cupboardDoorController;
  platform::Ref<OpenThingByTouch> _doorController;
  platform::Ref<ChestController> _chestController;
  platform::Ref<platform::Transform> _door;
  std::vector<platform::Ref<platform::SpriteRenderer>> _spritesBeforeBrumo;
  platform::Ref<platform::Transform> _onChairPoint;
  std::vector<platform::Ref<platform::Transform>> _nearChairPath;
  std::vector<platform::Ref<platform::Transform>> _nearTheDoorPath;
  std::vector<platform::Ref<platform::Transform>> _brumoExitPath;
  std::vector<platform::Ref<platform::Transform>> _dadeduExitPath;
  platform::Ref<CloudHint> _cloudHintChair;
  platform::Ref<CloudHint> _cloudHintKey;
  platform::Ref<CloudHint> _cloudHintDoor;
  platform::Ref<CloudHint> _cloudHintChest;
  platform::Ref<platform::GameObject> _bannerObject;

  // Empty when the scene's helper is of another type.
  platform::Ref<Game5Helper> GameHelper() const { return GameHelperAs<Game5Helper>(); }

  void Tutorial_Intro() override;
  void Tutorial_Chair();
  void Tutorial_Chest();
  void CupboardDoorTalk();
  void Tutorial_Key();
  void Tutorial_OpenDoor();
  void Tutorial_End() override;

 private:
  // The drag controllers of the chair's and the key's helper items.
  platform::Ref<SimpleDragController> Chair() const;
  platform::Ref<SimpleDragController> Key() const;
  void OnChairPlaced();
  void OnKeyPlaced();
  void After(float delay, std::function<void(Game5Manager&)> step);
  platform::Ref<Game5Manager> Self() { return platform::Ref<Game5Manager>(this); }

  // The key step has begun: the chest bubble is no longer wanted.
  bool _keyStepStarted = false;
};

}  // namespace Game::Game5
