// A stand-in mini-game built from the framework alone: Brumo and Dadedu, a
// cupboard door the player opens with a tap, a box to carry into the
// cupboard, a helper item for each stage whose tip is the pointing hand, a
// thought bubble, and the scene's music.
//
//   Main Camera
//   Manager       TestLevelManager, BrumoCharactersManager
//     Brumo, Dadedu
//   Helper        AGameHelper
//   Door          TestDoor (turns open), BoxCollider2D, SimpleTouchHelper
//   Box           SimpleDragController, BoxCollider2D, SimpleDragHelper
//   Shelf         the box's place inside the cupboard (shown while dragging)
//   TipHand       the hands over the door and over the box (hidden)
//   CloudBubble   CloudHint over Brumo (scale 0)
//   Music         SceneBackgroundMusic
//
// The script: the intro makes the door tappable, starts its helper item and
// shows the bubble; once the door is open (by the player or by the helper)
// the box becomes draggable with its own helper item; once the box is on
// the shelf the bubble goes, the characters rejoice, and the level ends:
// back to the map, or, as the last level, to the end scene.
#pragma once

#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/framework/cloud_hint.h"
#include "game/minigames/interaction/open_thing_by_touch.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "game/minigames/interaction/simple_touch_helper.h"
#include "platform/base/math.h"
#include "platform/scene/scene.h"

namespace testing_support::test_level {

inline constexpr platform::Vec3 kDoorAt{4, -1.5f, 0};
inline constexpr platform::Vec2 kDoorSize{1.6f, 2.6f};
inline constexpr float kDoorOpenAngle = 70;
inline constexpr platform::Vec3 kBoxAt{0.5f, -2.4f, 0};
inline constexpr platform::Vec2 kBoxSize{1.3f, 1.3f};
inline constexpr platform::Vec3 kShelfAt{4, -1, 0};
inline constexpr platform::Vec3 kBrumoAt{-2, -3, 0};
inline constexpr platform::Vec3 kDadeduAt{-4, -3, 0};
inline constexpr platform::Vec3 kCloudAt{-0.5f, 1.5f, 0};

// The door counts the taps that reached it.
class TestDoor : public Game::OpenThingByTouch {
 public:
  int openedByTouch = 0;

  void OnTouchDown() override {
    ++openedByTouch;
    OpenThingByTouch::OnTouchDown();
  }
};

class TestLevelManager : public Game::AGameManager {
 public:
  platform::Ref<TestDoor> _door;
  platform::Ref<Game::SimpleTouchHelper> _doorHelper;
  platform::Ref<Game::SimpleDragController> _box;
  platform::Ref<Game::SimpleDragHelper> _boxHelper;
  platform::Ref<Game::CloudHint> _cloud;
  bool _lastLevel = false;
  int intros = 0;
  float joyLineTime = -1;

  void Tutorial_Intro() override;
  void Tutorial_End() override;

 private:
  void OnDoorOpened();
  void OnBoxPlaced();
};

// The scene's builder; `lastLevel` ends it through LastLeveComplete.
void Build(platform::Scene& scene, bool lastLevel = false);

// The scene's pieces once it is active.
TestLevelManager* Manager();
TestDoor* Door();
Game::SimpleTouchHelper* DoorHelper();
Game::SimpleDragController* Box();
Game::SimpleDragHelper* BoxHelper();

}  // namespace testing_support::test_level
