// The progress record: completion keys in the preferences store, the map's
// way flag, the map's open-all and reset, and the unlock switch.
#include "game/progress/game_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/kelto_settings.h"
#include "core/next_frame_call.h"
#include "game/progress/map_controller.h"
#include "game/scene_loader.h"
#include "platform/prefs/prefs.h"
#include "scenes/scene_loader_base.h"
#include "scenes/transition_handler.h"
#include "tests/game/minigames/framework/minigame_world.h"

namespace {

using Game::GameProgress;
using Game::MapController;
using Game::Scenes;
using Kelto::SceneManagement::SceneLoaderBase;
using testing_support::MinigameWorld;

// Drives the game's progress record through a simulated game world and checks both sides of it:
// the integers kept in the preferences store and the in-memory way flag of the map. Completion is
// written by saving the current level, by opening a list of scenes, or by the unlock switch, and
// read back through one completion query. Reset runs the other way, storing zeros and then
// reloading the map scene. Tests that depend on the current scene must first switch the world to
// it, because saving takes its key from there.
class GameProgressTest : public ::testing::Test {
 protected:
  MinigameWorld w;
};

TEST_F(GameProgressTest, FirstLaunchHasNoKeyAndNothingCompleted) {
  for (Scenes s : GameProgress::GameScenes()) {
    EXPECT_FALSE(platform::Prefs::HasKey(GameProgress::Key(s))) << GameProgress::Key(s);
    EXPECT_FALSE(GameProgress::IsCompleted(s));
  }
  EXPECT_FALSE(MapController::_buildWay);
}

TEST_F(GameProgressTest, OnlyTheValueOneCountsAsCompleted) {
  struct Case {
    int stored;
    bool completed;
  };
  // The stored integer is compared with exactly 1, not tested for non-zero, so 2 and -1 both read
  // as not completed.
  for (const Case c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{-1, false}}) {
    platform::Prefs::SetInt("Game4", c.stored);
    EXPECT_EQ(GameProgress::IsCompleted(Scenes::Game4), c.completed) << c.stored;
  }
}

TEST_F(GameProgressTest, SaveCurrentLevelSetsTheKeyAndTheWayFlagOnlyTheFirstTime) {
  // The switch has to succeed before saving, since the key written below, "Game3", comes from the
  // active scene.
  ASSERT_TRUE(w.SwitchTo(Scenes::Game3));
  MapController::SaveCurrentLevel();
  EXPECT_EQ(platform::Prefs::GetInt("Game3", -1), 1);
  EXPECT_TRUE(MapController::_buildWay);
  // Saved on the next frame, not at once.
  EXPECT_TRUE(Kelto::NextFrameCall::Contains(Kelto::NextFrameCall::savePrefsAction()));
  // Stepping the world lets the queued save action run and leave the next-frame queue.
  w.Step(2);
  EXPECT_FALSE(Kelto::NextFrameCall::Contains(Kelto::NextFrameCall::savePrefsAction()));

  // The map consumed the flag; a replay of the level leaves both alone.
  MapController::_buildWay = false;
  // The key already holds 1 at this second save, so the level does not count as newly finished and
  // the flag cleared above stays false. Raising it again would announce a new way on the map after
  // every replay.
  MapController::SaveCurrentLevel();
  EXPECT_EQ(platform::Prefs::GetInt("Game3", -1), 1);
  EXPECT_FALSE(MapController::_buildWay);
  // Only the current scene's key.
  for (Scenes s : GameProgress::GameScenes()) {
    if (s != Scenes::Game3) {
      EXPECT_FALSE(platform::Prefs::HasKey(GameProgress::Key(s)));
    }
  }
}

TEST_F(GameProgressTest, GameScenesAreTheThirteenLevelsAndNotTheHiddenObjectScene) {
  std::vector<std::string> names;
  for (Scenes s : GameProgress::GameScenes()) names.emplace_back(GameProgress::Key(s));
  // An assertion that ends the test, because the loop below indexes names up to 12 and must not
  // run on a shorter list.
  ASSERT_EQ(names.size(), 13u);
  // Order matters as well as membership: i = 1 checks names[0] against "Game1", and i = 13 checks
  // names[12] against "Game13".
  for (int i = 1; i <= 13; ++i) EXPECT_EQ(names[i - 1], "Game" + std::to_string(i));
}

TEST_F(GameProgressTest, OpenAllMarksTheGivenScenesOnly) {
  const std::vector<Scenes> points = {Scenes::Game1, Scenes::Game2, Scenes::Game5};
  GameProgress::OpenAll(points);
  for (Scenes s : points) EXPECT_TRUE(GameProgress::IsCompleted(s));
  EXPECT_FALSE(platform::Prefs::HasKey("Game3"));
  // Opening scenes in bulk writes only their keys. Unlike saving a level, it does not raise the
  // way flag.
  EXPECT_FALSE(MapController::_buildWay);
}

TEST_F(GameProgressTest, RemoveAllGameProgressStoresZeroAndReloadsWithATwoSecondFade) {
  ASSERT_TRUE(w.SwitchTo(Scenes::Map));
  // Every level is completed first, so that a scene outside the reset list, such as Game4, can
  // show that it keeps its value.
  GameProgress::OpenAll(GameProgress::GameScenes());
  const std::vector<Scenes> points = {Scenes::Game1, Scenes::Game2, Scenes::Game3};
  GameProgress::RemoveAllGameProgress(points);

  for (Scenes s : points) {
    EXPECT_TRUE(platform::Prefs::HasKey(GameProgress::Key(s)));  // not deleted
    // The fallback of -1 tells a stored 0 apart from a missing key.
    EXPECT_EQ(platform::Prefs::GetInt(GameProgress::Key(s), -1), 0);
  }
  EXPECT_TRUE(GameProgress::IsCompleted(Scenes::Game4));  // no point targets it
  // The handler is read before the world is stepped, while the requested reload of the map is
  // still pending.
  auto handler = SceneLoaderBase::GetTransitionHandler();
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->target_scene, "Map");
  EXPECT_FLOAT_EQ(handler->fade_out_duration, 2);
  EXPECT_TRUE(w.WaitForScene(Scenes::Map, 10));
}

TEST_F(GameProgressTest, TheUnlockSwitchCompletesEveryLevelAndLocksNothingWhenTurnedOff) {
  EXPECT_FALSE(GameProgress::ApplyUnlockSwitch());
  EXPECT_FALSE(GameProgress::IsCompleted(Scenes::Game1));

  Kelto::KeltoSettings::isUnlockedProgress = true;
  EXPECT_TRUE(GameProgress::ApplyUnlockSwitch());
  for (Scenes s : GameProgress::GameScenes()) EXPECT_TRUE(GameProgress::IsCompleted(s));
  EXPECT_FALSE(platform::Prefs::HasKey("HOGame"));

  // The switch only ever adds completions: turned off, the call returns false and leaves the keys
  // written earlier at 1.
  Kelto::KeltoSettings::isUnlockedProgress = false;
  EXPECT_FALSE(GameProgress::ApplyUnlockSwitch());
  for (Scenes s : GameProgress::GameScenes()) EXPECT_TRUE(GameProgress::IsCompleted(s));
}

}  // namespace
