// Game4Manager: the door handle too high. Brumo sees that the handle is out
// of reach; the player brings the fire iron from the fireplace to Dadedu,
// who picks it up, walks to the door, jumps and hooks the handle down, and
// the door opens. Taps on the handle only rattle it (DoorLockController).
//
// Steps: `Tutorial_Intro` (the line, then the iron's stage), `Tutorial_1_Door`
// (on the iron's drop: Dadedu takes it and goes to the door),
// `Tutorial_2_OpenDoor` (the hook, the lock, the door) and `Tutorial_End`
// (joy, Brumo walks to the door, the map). Each link is a tracked delayed
// call on scaled time holding a handle to the manager.
#pragma once

#include <vector>

#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/framework/cloud_hint.h"
#include "game/minigames/games/game4/door_lock_controller.h"
#include "game/minigames/games/game4/game4_helper.h"
#include "game/minigames/interaction/open_thing_by_touch.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

namespace Game::Game4 {

class Game4Manager : public AGameManager {
 public:
  // The iron's pose in Dadedu's hand as he hooks the handle, local to
  // `_ironHandler`.
  static constexpr platform::Vec3 hook_position{0.18f, -0.77f, 0};
  static constexpr platform::Vec3 hook_rotation{0, 0, 104};

  platform::Ref<SimpleDragController> _ironController;
  platform::Ref<DoorLockController> _doorLockController;
  platform::Ref<OpenThingByTouch> _doorController;
  // What Dadedu's hand holds: the iron's grip, the iron's parent.
  platform::Ref<platform::GameObject> _ironHandler;
  platform::Ref<platform::Transform> _fireIronNear;
  std::vector<platform::Ref<platform::Transform>> _pathToDoor;
  std::vector<platform::Ref<platform::Transform>> _pathToDoorNear;
  platform::Ref<CloudHint> _cloudHint;

  // Empty when the scene's helper is of another type.
  platform::Ref<Game4Helper> GameHelper() const { return GameHelperAs<Game4Helper>(); }

  void Tutorial_Intro() override;
  void Tutorial_1_Door();
  void Tutorial_2_OpenDoor();
  void Tutorial_End() override;

 private:
  // The iron's stage, once Brumo has said what is wrong.
  void ActiveIron();
  platform::Ref<Game4Manager> Self() { return platform::Ref<Game4Manager>(this); }
};

}  // namespace Game::Game4
