/*
 * Checks how scenes are registered, loaded, activated and unloaded while an Engine is stepped by
 * hand. The fixture registers three scenes with one shared builder, and a Marker on the built root
 * writes Awake and OnDestroy lines to a journal, so a test can compare the order of teardown and
 * startup. Load requests take effect in later engine steps, which is why the tests step a fixed
 * number of frames before they look at the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/engine.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene_manager.h"
#include "tests/common/log_capture.h"

namespace platform {
namespace {

struct Marker : Component {
  // Has to point at a live vector before a Marker wakes, as neither callback checks it for null.
  static inline std::vector<std::string>* journal = nullptr;
  void Awake() override { journal->push_back(gameObject().scene().name() + ".Awake"); }
  void OnDestroy() override { journal->push_back(gameObject().scene().name() + ".OnDestroy"); }
};

class SceneManagerTest : public ::testing::Test {
 protected:
  // The members are already constructed when this body runs, so the manager can take
  // registrations. The order of the three calls fixes the build indices 0, 1 and 2.
  SceneManagerTest() {
    Marker::journal = &journal;
    auto builder = [](Scene& s) { GameObject::Create(s.name() + "Root").AddComponent<Marker>(); };
    scenes.Register("InitScene", builder);
    scenes.Register("MainMenu", builder);
    scenes.Register("Map", builder);
  }
  std::vector<std::string> journal;  // outlives the engine, whose teardown still writes
  Engine engine;
  SceneManager& scenes = engine.scenes();
};

TEST_F(SceneManagerTest, BuildListMapsNamesAndIndices) {
  EXPECT_EQ(scenes.sceneCountInBuildSettings(), 3);
  EXPECT_EQ(scenes.GetBuildIndexByName("InitScene"), 0);
  EXPECT_EQ(scenes.GetSceneNameByBuildIndex(2), "Map");
  EXPECT_EQ(scenes.GetBuildIndexByName("Nope"), -1);
  EXPECT_EQ(scenes.GetSceneNameByBuildIndex(7), "");
}

TEST_F(SceneManagerTest, UnknownSceneCannotStart) {
  testing_support::LogCapture log;
  EXPECT_EQ(scenes.LoadSceneAsync("Nope"), nullptr);
  EXPECT_FALSE(scenes.LoadScene("Nope"));
  EXPECT_EQ(scenes.LoadSceneAsync(42), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "not in the build"), 3);
  EXPECT_FALSE(scenes.busy());
}

TEST_F(SceneManagerTest, SynchronousLoadCompletesAtTheEndOfTheFrame) {
  ASSERT_TRUE(scenes.LoadScene("InitScene"));
  EXPECT_EQ(scenes.activeScene(), nullptr);
  engine.Step();
  ASSERT_NE(scenes.activeScene(), nullptr);
  EXPECT_EQ(scenes.activeScene()->name(), "InitScene");
  EXPECT_EQ(scenes.activeScene()->buildIndex(), 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"InitScene.Awake"}));
}

TEST_F(SceneManagerTest, AsyncLoadReportsProgressAndHoldsAtTheGate) {
  scenes.LoadScene("InitScene");
  engine.Step();
  std::vector<std::pair<Scene*, Scene*>> changes;
  scenes.activeSceneChanged += [&](Scene* a, Scene* b) { changes.emplace_back(a, b); };

  auto op = scenes.LoadSceneAsync("MainMenu");
  ASSERT_NE(op, nullptr);
  // The gate is closed before the first step, since an ungated load finishes within three frames.
  op->allowSceneActivation(false);
  std::vector<float> progress;
  // Six frames are twice what an ungated load needs, so the last sample shows progress held at 0.9
  // by the gate while the old scene stays active.
  for (int i = 0; i < 6; ++i) {
    engine.Step();
    progress.push_back(op->progress());
  }
  EXPECT_FLOAT_EQ(progress[0], 0.3f);
  EXPECT_FLOAT_EQ(progress.back(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(scenes.activeScene()->name(), "InitScene");

  bool completed = false;
  // Reading isDone inside the callback proves that the operation is marked done before its event
  // is raised.
  op->completed += [&](AsyncOperation& o) { completed = o.isDone(); };
  op->allowSceneActivation(true);
  engine.Step();
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(scenes.activeScene()->name(), "MainMenu");
  EXPECT_EQ(scenes.sceneCount(), 1);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"InitScene.Awake", "InitScene.OnDestroy", "MainMenu.Awake"}));
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, nullptr);  // the old scene is gone by then
  EXPECT_EQ(changes[0].second->name(), "MainMenu");
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsSceneAndUnloadRemovesIt) {
  scenes.LoadScene("InitScene");
  engine.Step();
  auto op = scenes.LoadSceneAsync("Map", LoadSceneMode::Additive);
  engine.StepFrames(3);
  ASSERT_TRUE(op->isDone());
  EXPECT_EQ(scenes.sceneCount(), 2);
  EXPECT_EQ(scenes.activeScene()->name(), "InitScene");
  Scene* map = scenes.GetSceneByName("Map");
  ASSERT_NE(map, nullptr);
  // With Map active, the unload also shows that InitScene takes over as the active scene.
  EXPECT_TRUE(scenes.SetActiveScene(*map));

  std::vector<std::string> unloaded;
  scenes.sceneUnloaded += [&](Scene& s) { unloaded.push_back(s.name()); };
  auto unload = scenes.UnloadSceneAsync(*map);
  ASSERT_NE(unload, nullptr);
  engine.Step();
  // Unloading spans two frames: half done after the first, finished after the second. The map
  // pointer must not be used past that point.
  EXPECT_FLOAT_EQ(unload->progress(), 0.5f);
  engine.Step();
  EXPECT_TRUE(unload->isDone());
  EXPECT_EQ(unloaded, (std::vector<std::string>{"Map"}));
  EXPECT_EQ(scenes.activeScene()->name(), "InitScene");
  // The last loaded scene cannot be unloaded.
  EXPECT_EQ(scenes.UnloadSceneAsync("InitScene"), nullptr);
}

TEST_F(SceneManagerTest, CreateSceneAndObjectsGoToTheSceneBeingBuilt) {
  Scene* empty = scenes.CreateScene("Scratch");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(scenes.CreateScene("Scratch"), nullptr);
  EXPECT_EQ(empty->rootCount(), 0);
  scenes.LoadScene("Map", LoadSceneMode::Additive);
  engine.Step();
  Scene* map = scenes.GetSceneByName("Map");
  ASSERT_NE(map, nullptr);
  // The builder names no scene, so finding the root in Map and not in Scratch shows that new
  // objects go to the scene under construction.
  EXPECT_NE(map->FindRoot("MapRoot"), nullptr);
  EXPECT_EQ(empty->FindRoot("MapRoot"), nullptr);
}

TEST_F(SceneManagerTest, AsyncLoadsRunOneAfterAnother) {
  auto a = scenes.LoadSceneAsync("MainMenu");
  auto b = scenes.LoadSceneAsync("Map");
  engine.StepFrames(3);
  EXPECT_TRUE(a->isDone());
  // The second request stays at 0 while the first uses its three frames, then takes three of its
  // own.
  EXPECT_FLOAT_EQ(b->progress(), 0.0f);
  engine.StepFrames(3);
  EXPECT_TRUE(b->isDone());
  EXPECT_EQ(scenes.activeScene()->name(), "Map");
}

}  // namespace
}  // namespace platform
