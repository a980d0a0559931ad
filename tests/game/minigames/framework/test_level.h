// A stand-in mini-game built from the framework alone: Brumo and Dadedu, a
// door the player opens with a tap, a helper item for the door whose tip is
// the pointing hand, a thought bubble, and the scene's music.
//
//   Main Camera
//   Manager       TestLevelManager, BrumoCharactersManager
//     Brumo, Dadedu
//   Helper        AGameHelper
//   Door          TestDoor, BoxCollider2D, TestDoorHelper
//   TipHand       the hand over the door (hidden)
//   CloudBubble   CloudHint over Brumo (scale 0)
//   Music         SceneBackgroundMusic
//
// The script: the intro makes the door tappable, starts its helper item and
// shows the bubble; once the door is open (by the player or by the helper)
// the bubble goes, the characters rejoice, and the level ends: back to the
// map, or, as the last level, to the end scene.
#pragma once

#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/framework/a_helper_item.h"
#include "game/minigames/framework/cloud_hint.h"
#include "game/minigames/framework/sound_controller.h"
#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/object/event.h"
#include "platform/scene/scene.h"

namespace testing_support::test_level {

inline constexpr platform::Vec3 kDoorAt{4, -1.5f, 0};
inline constexpr platform::Vec2 kDoorSize{1.6f, 2.6f};
inline constexpr platform::Vec3 kBrumoAt{-2, -3, 0};
inline constexpr platform::Vec3 kDadeduAt{-4, -3, 0};
inline constexpr platform::Vec3 kCloudAt{-0.5f, 1.5f, 0};

class TestDoor : public platform::Component {
 public:
  platform::Event<> Opened;
  bool interactable = false;
  bool opened = false;
  int openedByTouch = 0;
  Game::SoundController sound;

  void Open();
  void OnTouchDown() override;
};

class TestDoorHelper : public Game::AHelperItem {
 public:
  platform::Ref<TestDoor> _door;
  int actedForPlayer = 0;

  bool CanActive() const override { return _door && _door->interactable && !_door->opened; }
  void OnDoInstadePlayer() override;
};

class TestLevelManager : public Game::AGameManager {
 public:
  platform::Ref<TestDoor> _door;
  platform::Ref<TestDoorHelper> _doorHelper;
  platform::Ref<Game::CloudHint> _cloud;
  bool _lastLevel = false;
  int intros = 0;
  float joyLineTime = -1;

  void Tutorial_Intro() override;
  void Tutorial_End() override;

 private:
  void OnDoorOpened();
};

// The scene's builder; `lastLevel` ends it through LastLeveComplete.
void Build(platform::Scene& scene, bool lastLevel = false);

// The scene's pieces once it is active.
TestLevelManager* Manager();
TestDoor* Door();
TestDoorHelper* DoorHelper();

}  // namespace testing_support::test_level
