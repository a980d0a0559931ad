// Game9Manager: game 9, the roof hatch. The hatch to the roof is high in
// the ceiling: the player pushes the rolling ladder under it, Dadedu climbs
// it and, once the player taps the hatch's cord, jumps and pulls it; the
// hatch swings open, its own ladder slides down, and the family goes up.
//
// Steps: `Tutorial_Intro` (Brumo's line on the hatch, then the rolling
// ladder's stage), `Tutorial_GoUp` (the ladder placed: Dadedu climbs it and
// the cord becomes touchable), `Tutorial_OpenHatch` (the cord's touch: the
// hatch opens and its ladder slides down) and `Tutorial_End` (when the
// slide is over: joy, the climb into the hatch, the map).
//
// Waits are tracked delayed calls on scaled time holding a handle on the
// manager, so a step that outlives the scene does nothing.
#pragma once

#include <functional>

#include "game/characters/brumo_character_model.h"
#include "game/characters/dadedu_character_model.h"
#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/framework/cloud_hint.h"
#include "game/minigames/games/game9/game9_helper.h"
#include "game/minigames/games/game9/roof_hatch_controller.h"
#include "game/minigames/interaction/open_thing_by_touch_vector.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/physics2d/collider2d.h"

namespace Game::Game9 {

class Game9Manager : public AGameManager {
 public:
  platform::Ref<RoofHatchController> _atticHatchController;
  // The hatch's own ladder, folded up in it; only the script slides it.
  platform::Ref<OpenThingByTouchVector> _ladderController;
  // Up in the open hatch: where the eyes go and where Dadedu climbs at last.
  platform::Ref<platform::Transform> _roofHatchPoint;
  // Beside the placed rolling ladder, and on top of it.
  platform::Ref<platform::Transform> _nearLadderPoint;
  platform::Ref<platform::Transform> _upLadderPoint;
  // Dadedu's feet while he hangs on the cord, and where he lands after it:
  // the foot of the hatch's ladder.
  platform::Ref<platform::Transform> _hatchHandPoint;
  platform::Ref<platform::Transform> _hatchEndPoint;
  // The cord's touch area: off until Dadedu stands on the rolling ladder.
  platform::Ref<platform::Collider2D> _hatchThread;
  platform::Ref<CloudHint> _cloudHintLadder;
  platform::Ref<CloudHint> _cloudHintRoofDoor;
  platform::Ref<platform::GameObject> _banner;

  // Empty when the scene's helper is of another type.
  platform::Ref<Game9Helper> GameHelper() const { return GameHelperAs<Game9Helper>(); }

  void Tutorial_Intro() override;
  void Tutorial_GoUp();
  // Bound to the cord's touch (and so to its helper acting for the player);
  // does nothing while the cord is off.
  void Tutorial_OpenHatch();
  void Tutorial_End() override;

 private:
  Characters::BrumoCharacterModel* Brumo() const;
  Characters::DadeduCharacterModel* Dadedu() const;
  // The rolling ladder: its helper item's draggable.
  platform::Ref<SimpleDragController> RollingLadder() const;
  // `then` after `delay` seconds, while the manager and both characters live.
  void After(float delay, std::function<void(Game9Manager&)> then);
  void ActiveRollingLadder();
  void ActiveHatchThread();
};

}  // namespace Game::Game9
