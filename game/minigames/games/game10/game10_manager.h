// Game10Manager: game 10, the key on the wardrobe. The door key lies on top
// of the tall wardrobe, out of reach: the player stacks three boxes into a
// pyramid beside it, strictly big, medium, small; Dadedu climbs the pile
// and, at the player's tap, takes the key; he is afraid to jump, so the
// player drags a soft sack under the pile; he climbs down onto it, walks to
// the door and opens its lock, and the player's tap on the door opens it.
//
// Steps: `Tutorial_Intro` (Brumo's lines, then the boxes), `Tutorial_DragBoxes`
// (one box draggable at a time), `Tutorial_Key` (the climb; the key becomes
// touchable), `Tutorial_Sack` (bound to the key's touch), `Tutorial_Lock`
// (the sack placed: down, to the door, the lock opens), `Tutorial_Joy`
// (bound to the door's opening) and the base `Tutorial_End` (the map).
//
// Waits are tracked delayed calls on scaled time holding a handle on the
// manager, so a step that outlives the scene does nothing.
#pragma once

#include <functional>
#include <vector>

#include "game/characters/brumo_character_model.h"
#include "game/characters/dadedu_character_model.h"
#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/framework/cloud_hint.h"
#include "game/minigames/games/game10/game10_helper.h"
#include "game/minigames/games/game10/lock_controller.h"
#include "game/minigames/interaction/mouse_event_handler.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/render/particle_system.h"

namespace Game::Game10 {

class Game10Manager : public AGameManager {
 public:
  // The key on the wardrobe: its touch runs `Tutorial_Sack`; off until
  // Dadedu stands on the pile.
  platform::Ref<MouseEventHandler> _keyController;
  platform::Ref<LockController> _lockController;
  platform::Ref<platform::ParticleSystem> _dustParticle;
  // Up the pile to its top, and from the top down onto the sack.
  std::vector<platform::Ref<platform::Transform>> _climOnPath;
  std::vector<platform::Ref<platform::Transform>> _climDownPath;
  platform::Ref<platform::Transform> _nearDoorPoint;
  platform::Ref<CloudHint> _cloudHintBoxes;
  platform::Ref<CloudHint> _cloudHintPillow;
  platform::Ref<CloudHint> _cloudHintKey;

  // Empty when the scene's helper is of another type.
  platform::Ref<Game10Helper> GameHelper() const { return GameHelperAs<Game10Helper>(); }

  void Tutorial_Intro() override;
  // Starts the big box; each placed box starts the next one.
  void Tutorial_DragBoxes();
  void Tutorial_Key();
  // Bound to the key's touch (and so to its helper acting for the player);
  // does nothing while the key is off.
  void Tutorial_Sack();
  void Tutorial_Lock();
  // Bound to the door's opening; does nothing before the door's step, and
  // only once.
  void Tutorial_Joy();

 private:
  Characters::BrumoCharacterModel* Brumo() const;
  Characters::DadeduCharacterModel* Dadedu() const;
  // `then` after `delay` seconds, while the manager and both characters live.
  void After(float delay, std::function<void(Game10Manager&)> then);
  void BigBoxPlaced();
  void MediumBoxPlaced();
  void SmallBoxPlaced();
  void ActiveSack();
  void SackPlaced();

  bool _doorStep = false;
  bool _leaving = false;
};

}  // namespace Game::Game10
