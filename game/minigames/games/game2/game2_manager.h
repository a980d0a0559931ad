// Game2Manager: game 2, the key on the cactus. The door is locked and its
// key hangs on a prickly cactus. The player puts the scoop under the tap;
// Brumo fills it, waters the cactus, which grows and holds the key out; the
// player puts the key into the lock and Dadedu opens the door.
//
// Stages: the scoop (`Tutorial_Intro`), the cactus (`Step_Cactus`, played by
// the characters), the key (`Step_Door`), then `Tutorial_End`. Every wait is
// a tracked delayed call on scaled time unless marked unscaled; each holds a
// handle on the manager, so a step that outlives the scene does nothing.
#pragma once

#include <string>
#include <vector>

#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/framework/cloud_hint.h"
#include "game/minigames/games/game2/bailer_controller.h"
#include "game/minigames/games/game2/game2_helper.h"
#include "game/minigames/interaction/open_thing_by_touch.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/render/animator.h"

namespace Game::Game2 {

class Game2Manager : public AGameManager {
 public:
  // The cactus animator's bool: set once the cactus has been watered.
  static inline const std::string grow_parameter = "Grow";
  // The chime of the growing cactus (an effect clip).
  static inline const std::string cactus_sound = "l2_catus";
  static constexpr float crane_water_duration = 1.2f;
  static constexpr float watering_duration = 1.2f;
  static constexpr float try_take_key_speed = 0.8f;
  static constexpr float hold_capacity_speed = 0.8f;
  // The key's picture as Dadedu takes it out of the lock.
  static constexpr float key_turn_angle = -30;
  static constexpr platform::Vec2 key_in_hand_position{0.16f, 0.13f};
  static constexpr float key_pose_duration = 0.2f;

  platform::Ref<BailerController> bailerController;
  platform::Ref<SimpleDragController> keyController;
  platform::Ref<OpenThingByTouch> _doorController;
  platform::Ref<platform::Transform> _doorLockMask;
  platform::Ref<platform::Transform> wateringCactusPosition;
  platform::Ref<platform::Transform> _bailerEndPoint;
  // Dadedu's way: towards the door, under the lock, back from the leaf.
  std::vector<platform::Ref<platform::Transform>> doorNearPath;
  platform::Ref<platform::GameObject> craneWaterParticle;
  platform::Ref<platform::GameObject> wateringParticle;
  platform::Ref<platform::Animator> cactusAnimator;
  platform::Ref<CloudHint> _bailerCloudHint;
  platform::Ref<CloudHint> _keyCloudHint;
  bool _dadeduCanTryTakeKey = false;

  platform::Ref<Game2Helper> GameHelper() const { return GameHelperAs<Game2Helper>(); }

  void Tutorial_Intro() override;
  void Tutorial_End() override;

  // Bound to a touch of the scene: Dadedu reaches for the key and pricks
  // himself, while Brumo explains. Only during the scoop stage and while
  // Brumo is silent.
  void DadeduTryTakeKey();
  // The tap's water and its sound.
  void ActiveCraneWater(bool active);
  void Step_Cactus();
  void Step_Door();

 private:
  void OnBailerPlaced();
  void Cactus_TakeBailer();
  void Cactus_WaterCactus();
  void Cactus_StartWatering();
  void Cactus_PutBailerDown();
  void Cactus_AskForKey();
  void Door_DadeduTakesKey();
  void Door_Open();
  void End_BaseEnd();

  // Runs `step` of this manager after `delay` seconds (tracked).
  void After(float delay, void (Game2Manager::*step)(), bool unscaled = false);
  Characters::BrumoCharacterModel* Brumo() const;
  Characters::DadeduCharacterModel* Dadedu() const;
};

}  // namespace Game::Game2
