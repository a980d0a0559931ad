// Game6Manager: game 6, the key pushed out of the lock. The key is in the
// lock on the far side of the door. The player puts a newspaper by the door,
// which Dadedu slides under it, and gives Brumo a pen; Brumo pushes the key
// out with the pen, it drops onto the newspaper, Dadedu pulls the newspaper
// back with the key on it and opens the door.
//
// Stages: the newspaper (`Tutorial_Newspaper`), the pen (`Tutorial_Pen`),
// the lock (`Tutorial_Door_Lock`, played by the characters), the key
// (`Tutorial_Door_Key`), then `Tutorial_End`. Every wait is a tracked delayed
// call on scaled time unless marked unscaled; each holds a handle on the
// manager, so a step that outlives the scene does nothing.
#pragma once

#include <memory>
#include <vector>

#include "game/characters/sounds.h"
#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/framework/cloud_hint.h"
#include "game/minigames/framework/sound_controller.h"
#include "game/minigames/games/game6/game6_helper.h"
#include "game/minigames/interaction/open_thing_by_touch.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"

namespace Game::Characters {
class BrumoCharacterModel;
class DadeduCharacterModel;
}  // namespace Game::Characters

namespace Game::Game6 {

class Game6Manager : public AGameManager {
 public:
  // The lock halves' orders: the half away from whoever works the lock goes
  // behind (left side: Brumo; right side: Dadedu); both go back once the key
  // is out and the door opens.
  static constexpr int lock_back_order = -5;
  static constexpr int lock_front_order = -3;
  static constexpr int lock_open_order = -8;
  // The newspaper on the floor by the door, under the leaf's picture.
  static constexpr const char* newspaper_sorting_layer = "Interior";
  static constexpr int newspaper_sorting_order = -3;
  static constexpr float newspaper_scale_duration = 0.2f;
  static constexpr float newspaper_push_delay = 0.2f;
  static constexpr float newspaper_move_duration = 0.4f;
  static constexpr float key_drop_duration = 0.2f;
  // The key in Dadedu's hand.
  static constexpr float key_in_hand_angle = 60;

  platform::Ref<OpenThingByTouch> _doorController;
  platform::Ref<platform::Transform> _keyInDoor;
  platform::Ref<platform::SpriteRenderer> _lockL;
  platform::Ref<platform::SpriteRenderer> _lockR;
  Speeches::Sound _newspaperMoveSound = Speeches::Sound::NewspaperMoving;
  Speeches::Sound _keyDropSound = Speeches::Sound::KeyDropDown;
  platform::Ref<platform::Transform> _newspaperUnderDoorPoint;
  platform::Ref<platform::Transform> _newspaperFromDoorPoint;
  std::vector<platform::Ref<platform::Transform>> _brumoToDoorPath;
  platform::Ref<platform::Transform> _keyDownPoint;
  platform::Ref<CloudHint> _cloudHintNewspaper;
  platform::Ref<CloudHint> _cloudHintPencils;
  std::unique_ptr<SoundController> _soundController;

  platform::Ref<Game6Helper> GameHelper() const { return GameHelperAs<Game6Helper>(); }

  void Awake() override;
  void Tutorial_Intro() override;
  void Tutorial_End() override;

  void Tutorial_Newspaper();
  void Tutorial_Pen();
  void Tutorial_Door_Lock();
  // true: the lock is worked from the left (Brumo), false: from the right.
  void SwitchDoorLockPartsLayer(bool left);
  void Tutorial_Door_Key();

 private:
  // The helper items' drag controllers.
  platform::Ref<SimpleDragController> Newspaper() const;
  platform::Ref<SimpleDragController> Pen() const;
  platform::Ref<SimpleDragController> Key() const;

  void OnNewspaperPlaced();
  void OnPenPlaced();
  void Lock_PullNewspaperBack();
  // Dadedu's kick, the newspaper sliding to `to` 0.2 s into it; `done` when
  // the kick completes.
  void MoveNewspaperWithLeg(platform::Ref<platform::Transform> to, void (Game6Manager::*done)());
  void End_BaseEnd();

  void After(float delay, void (Game6Manager::*step)(), bool unscaled = false);
  Characters::BrumoCharacterModel* Brumo() const;
  Characters::DadeduCharacterModel* Dadedu() const;
};

}  // namespace Game::Game6
