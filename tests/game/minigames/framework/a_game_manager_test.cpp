// The mini-game manager: the script starts 1.2 s after the first frame, the
// level's end records it and leaves for the map (the last level for the end
// scene), the joy reaction, and nothing of a left scene runs afterwards.
#include "game/minigames/framework/a_game_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/characters/brumo_character_model.h"
#include "game/characters/dadedu_character_model.h"
#include "game/helpers/qdo_virtual.h"
#include "game/progress/game_progress.h"
#include "game/progress/map_controller.h"
#include "game/scene_loader.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/scene.h"
#include "tests/game/minigames/framework/minigame_world.h"
#include "tests/game/minigames/framework/test_level.h"

namespace {

using Game::AGameManager;
using Game::GameProgress;
using Game::MapController;
using Game::Scenes;
using Game::Helpers::QDOVirtual;
using testing_support::MinigameWorld;
namespace level = testing_support::test_level;

// A manager that notes when its script starts.
class StartManager : public AGameManager {
 public:
  // Static, so the readings outlive the scene that holds the component: a test can still ask for
  // them after the manager is gone. They also outlive the test, so the fixture has to reset them.
  static inline int intros = 0;
  static inline float introAt = -1;
  static inline float firstFrameAt = -1;
  void Start() override {
    AGameManager::Start();
    // Read after the base Start, in the same frame, so the later difference to introAt measures
    // the delay itself and not the time the scene took to load.
    firstFrameAt = platform::Time::unscaledTime();
  }
  // The base version is not called, so the tutorial script itself does not run here; the override
  // notes the call and its time.
  void Tutorial_Intro() override {
    ++intros;
    introAt = platform::Time::unscaledTime();
  }
};

void BuildStartScene(platform::Scene& scene) {
  platform::GameObject::Create("Manager", scene).AddComponent<StartManager>();
}

// Looks the manager up anew through the active scene and gives null when the scene, the root or
// the component is missing. No pointer is kept that a scene change could leave dangling.
StartManager* FindStartManager() {
  platform::Scene* s = platform::SceneManager::Get().activeScene();
  platform::GameObject* o = s ? s->FindRoot("Manager") : nullptr;
  return o ? o->GetComponent<StartManager>() : nullptr;
}

class ManagerStartTest : public ::testing::Test {
 protected:
  // -1 means "not yet": the tests wait for firstFrameAt >= 0, so a value left from an earlier test
  // would end that wait before the new scene had started.
  ManagerStartTest() {
    StartManager::intros = 0;
    StartManager::introAt = StartManager::firstFrameAt = -1;
  }
  MinigameWorld w{{{"Game2", BuildStartScene}}};
};

TEST_F(ManagerStartTest, TheScriptStartsOnUnscaledTimeAfterTheLongDelay) {
  EXPECT_FLOAT_EQ(AGameManager::delay_mini, 0.2f);
  EXPECT_FLOAT_EQ(AGameManager::delay_short, 0.4f);
  EXPECT_FLOAT_EQ(AGameManager::delay_middle, 0.8f);
  EXPECT_FLOAT_EQ(AGameManager::delay_long, 1.2f);
  EXPECT_FLOAT_EQ(AGameManager::delay_doublelong, 2.8f);

  Game::SceneLoader::SwitchToScene(Scenes::Game2);
  ASSERT_TRUE(w.StepUntil([] { return StartManager::firstFrameAt >= 0; }, 10));
  platform::Time::timeScale(0);  // a pause does not hold the start
  // With the scale at 0, scaled time stands still. A delay counted on it would never elapse, this
  // wait would run out after 3 s and intros would still be 0.
  w.StepUntil([] { return StartManager::intros > 0; }, 3);
  // Set back before the ASSERT below, which returns from the test when it fails and would leave
  // time stopped.
  platform::Time::timeScale(1);
  ASSERT_EQ(StartManager::intros, 1);
  EXPECT_NEAR(StartManager::introAt - StartManager::firstFrameAt, AGameManager::delay_long, 0.02f);
  EXPECT_FALSE(FindStartManager()->_characters);  // none on its object, none set
  // Three more seconds are over twice the 1.2 s delay, so a start that repeated itself would show
  // up as a second intro.
  w.StepSeconds(3);
  EXPECT_EQ(StartManager::intros, 1);
}

TEST_F(ManagerStartTest, ALevelLeftBeforeItsStartNeverRunsItsScript) {
  Game::SceneLoader::SwitchToScene(Scenes::Game2);
  ASSERT_TRUE(w.StepUntil([] { return StartManager::firstFrameAt >= 0; }, 10));
  // Gone at once (the fade out of the next switch would outlast the delay).
  w.LoadScene("Map");
  w.StepSeconds(3);
  EXPECT_EQ(StartManager::intros, 0);
}

class ManagerEndTest : public ::testing::Test {
 protected:
  // A scene builder is called with the scene alone; the lambdas supply the second argument of
  // level::Build where a level needs it.
  MinigameWorld w{{{"Game5", [](platform::Scene& s) { level::Build(s); }},
                   {"Game13", [](platform::Scene& s) { level::Build(s, true); }}}};
};

// The three exits are run from the same level. No step is taken between leaving and the first
// three checks, so they see what the exit did synchronously; the switch itself needs steps to
// finish.
TEST_F(ManagerEndTest, EachWayOutRecordsTheLevelFirstAndThenSwitches) {
  struct Case {
    const char* name;
    std::function<void(AGameManager&)> leave;
    Scenes target;
  };
  const Case cases[] = {
      {"Tutorial_End", [](AGameManager& m) { m.AGameManager::Tutorial_End(); }, Scenes::Map},
      {"LastLeveComplete", [](AGameManager& m) { m.LastLeveComplete(); }, Scenes::LivingRoomEnd},
      {"LevelComplete", [](AGameManager& m) { m.LevelComplete(Scenes::Game7); }, Scenes::Game7},
  };
  for (const Case& c : cases) {
    // Game5 is played once per case. Without clearing its record and the way flag, the second and
    // third case would pass on what the first one left behind.
    platform::Prefs::SetInt("Game5", 0);
    MapController::_buildWay = false;
    ASSERT_TRUE(w.SwitchTo(Scenes::Game5)) << c.name;
    c.leave(*level::Manager());
    // Recorded before the switch has done anything.
    EXPECT_TRUE(GameProgress::IsCompleted(Scenes::Game5)) << c.name;
    EXPECT_TRUE(MapController::_buildWay) << c.name;
    EXPECT_EQ(Game::SceneLoader::GetCurrentScene(), Scenes::Game5) << c.name;
    EXPECT_TRUE(w.WaitForScene(c.target, 10)) << c.name;
  }
}

TEST_F(ManagerEndTest, TheThirteenthLevelEndsInTheEndScene) {
  ASSERT_TRUE(w.SwitchTo(Scenes::Game13));
  // The same call leads to the map from Game5; here the level alone decides that the target is the
  // end scene.
  level::Manager()->Tutorial_End();
  EXPECT_TRUE(GameProgress::IsCompleted(Scenes::Game13));
  EXPECT_TRUE(w.WaitForScene(Scenes::LivingRoomEnd, 10));
  // The record belongs to the level that was left, not to the scene that was entered.
  EXPECT_FALSE(GameProgress::IsCompleted(Scenes::LivingRoomEnd));
}

TEST_F(ManagerEndTest, TheCharactersRejoiceBrumoAtOnceDadeduAMomentLater) {
  ASSERT_TRUE(w.SwitchTo(Scenes::Game5));
  auto* manager = level::Manager();
  ASSERT_TRUE(manager->_characters);  // found on the manager's own object
  auto brumo = manager->Characters()->BrumoModel;
  auto dadedu = manager->Characters()->DadeduModel;
  ASSERT_TRUE(brumo && dadedu);

  const float left = manager->CharactersJoy();
  // The line is one of four clips registered with 1.0 to 1.3 s, so just after its start more than
  // 0.9 s remain whichever is drawn.
  EXPECT_GT(left, 0.9f);
  EXPECT_NEAR(left, brumo->PlayingSoundDuration(), 1e-4f);
  const std::string line = brumo->currentSpeech;
  EXPECT_TRUE(line == "brm-27" || line == "brm-28" || line == "brm-29" || line == "brm-30") << line;
  EXPECT_NE(dadedu->currentSpeech, "ji-4");
  // The checks at 0, 0.1 and 0.25 s bracket the second reaction: it must begin after 0.1 s and no
  // later than 0.25 s.
  w.StepSeconds(0.1f);
  EXPECT_NE(dadedu->currentSpeech, "ji-4");
  w.StepSeconds(0.15f);
  EXPECT_EQ(dadedu->currentSpeech, "ji-4");
}

TEST_F(ManagerEndTest, PendingStepsOfALeftSceneNeverRun) {
  ASSERT_TRUE(w.SwitchTo(Scenes::Game5));
  int ran = 0;
  QDOVirtual::DelayedCall(3, [&] { ++ran; });
  // One call leaves the last argument at its default and one passes false, so both forms of a
  // pending call are covered.
  QDOVirtual::DelayedCall(
      3, [&] { ++ran; }, false);
  level::Manager()->AGameManager::Tutorial_End();
  ASSERT_TRUE(w.WaitForScene(Scenes::Map, 10));
  w.StepSeconds(4);
  EXPECT_EQ(ran, 0);
  // The count alone would not tell a dropped call from one still waiting; the empty queue shows
  // that the left scene's calls were removed.
  EXPECT_TRUE(QDOVirtual::queue().empty());
}

}  // namespace
