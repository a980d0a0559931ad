// The stand-in level proves the framework end to end: played by a tap on the
// door, and played by nobody (the helper tips three times, then opens the
// door itself); either way the level is recorded and the map comes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_controller.h"
#include "game/minigames/framework/player_activity.h"
#include "game/progress/game_progress.h"
#include "game/progress/map_controller.h"
#include "platform/object/game_object.h"
#include "platform/tween/tweens.h"
#include "tests/game/minigames/framework/minigame_world.h"
#include "tests/game/minigames/framework/test_level.h"

namespace {

using Game::GameProgress;
using Game::MapController;
using Game::Scenes;
using Kelto::Audio::AudioController;
using Kelto::Audio::StreamGroup;
using testing_support::MinigameWorld;
namespace level = testing_support::test_level;

class TestLevelTest : public ::testing::Test {
 protected:
  TestLevelTest() {
    EXPECT_TRUE(w.SwitchTo(Scenes::Game1));
    door = level::Door();
    item = level::DoorHelper();
    manager = level::Manager();
    item->TimeOut.Add([this] { events.push_back("timeout"); });
    item->ShowTip.Add([this] { events.push_back("tip"); });
    item->DoInstadePlayer.Add([this] { events.push_back("act"); });
    door->Opened.Add([this] { events.push_back("opened"); });
  }
  // Waits for the intro (the door becomes tappable).
  void WaitForIntro() {
    ASSERT_TRUE(w.StepUntil([&] { return door->interactable; }, 3));
  }

  MinigameWorld w{{{"Game1", [](platform::Scene& s) { level::Build(s); }}}};
  level::TestDoor* door = nullptr;
  level::TestDoorHelper* item = nullptr;
  level::TestLevelManager* manager = nullptr;
  std::vector<std::string> events;
};

TEST_F(TestLevelTest, TheSceneStartsWithItsMusicAndThenItsScript) {
  EXPECT_TRUE(AudioController::IsSoundPlaying("Kid lounge 3", StreamGroup::MUSIC) ||
              AudioController::IsSoundPlaying("Kid lounge 5", StreamGroup::MUSIC));
  EXPECT_FALSE(door->interactable);
  EXPECT_EQ(manager->intros, 0);
  WaitForIntro();
  EXPECT_EQ(manager->intros, 1);
  EXPECT_TRUE(item->IsActive);
  EXPECT_EQ(manager->AGameHelper()->currentHelper.get(), item);
  w.StepSeconds(0.4f);
  EXPECT_GT(manager->_cloud->transform().localScale().x, 0.99f);  // the bubble is up
}

TEST_F(TestLevelTest, PlayedByATapOnTheDoor) {
  WaitForIntro();
  w.StepSeconds(1);
  w.TapWorld(level::kDoorAt);
  w.Step(3);
  EXPECT_TRUE(door->opened);
  EXPECT_EQ(door->openedByTouch, 1);
  EXPECT_FALSE(item->IsActive);
  EXPECT_EQ(item->actedForPlayer, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"opened"}));
  EXPECT_TRUE(AudioController::IsSoundPlaying("click", StreamGroup::FX));

  // Joy, then back to the map with the level recorded.
  EXPECT_GT(manager->joyLineTime, 0);
  ASSERT_TRUE(w.WaitForScene(Scenes::Map, 10));
  EXPECT_TRUE(GameProgress::IsCompleted(Scenes::Game1));
  EXPECT_TRUE(MapController::_buildWay);
  EXPECT_EQ(events, (std::vector<std::string>{"opened"}));  // no tip on the way
}

TEST_F(TestLevelTest, PlayedByNobodyTheHelperTipsThriceThenOpensTheDoor) {
  WaitForIntro();
  platform::GameObject& hand = *item->_tipObject;
  int hand_shown = 0;
  bool was_shown = false;
  ASSERT_TRUE(w.StepUntil(
      [&] {
        if (hand.activeSelf() && !was_shown) ++hand_shown;
        was_shown = hand.activeSelf();
        return door->opened;
      },
      20));
  EXPECT_EQ(hand_shown, 3);
  EXPECT_FALSE(hand.activeSelf());
  EXPECT_EQ(item->actedForPlayer, 1);
  EXPECT_EQ(door->openedByTouch, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"timeout", "tip", "timeout", "tip", "timeout", "tip",
                                              "timeout", "opened", "act"}));
  ASSERT_TRUE(w.WaitForScene(Scenes::Map, 10));
  EXPECT_TRUE(GameProgress::IsCompleted(Scenes::Game1));
  EXPECT_EQ(w.log().Count(platform::LogLevel::Error), 0);
}

TEST_F(TestLevelTest, APlayerWhoKeepsBusyGetsNoTip) {
  WaitForIntro();
  for (int i = 0; i < 6; ++i) {
    w.StepSeconds(2);
    Game::PlayerActivity::PlayerIsActive();
  }
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(item->_tipObject->activeSelf());
  w.StepSeconds(3.1f);
  EXPECT_EQ(events, (std::vector<std::string>{"timeout", "tip"}));
  EXPECT_TRUE(item->_tipObject->activeSelf());
}

TEST_F(TestLevelTest, ATapOnTheDoorBeforeTheScriptOpensNothing) {
  w.TapWorld(level::kDoorAt);
  w.Step(3);
  EXPECT_FALSE(door->opened);
}

}  // namespace
