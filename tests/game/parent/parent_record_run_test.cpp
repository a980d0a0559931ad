// A child's run through the real scenes, played by screen input only, and
// the parent page's record read afterwards: every tip the helpers showed and
// every action they took, the hints of a hidden-object room, the levels
// finished and the room's stars equal what the scenes did on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "content/kit/ho_interface.h"
#include "game/hidden_objects/ho_manager.h"
#include "game/hidden_objects/result_panel_ui.h"
#include "game/hidden_objects/ui_manager.h"
#include "game/minigames/framework/a_helper_item.h"
#include "game/parent/parent_records.h"
#include "game/parent/session_end.h"
#include "game/progress/game_progress.h"
#include "game/progress/map_additional.h"
#include "game/scene_loader.h"
#include "platform/object/game_object.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "tests/game/minigames/games/game_scene_world.h"

namespace {

using Game::Scenes;
using Game::Parent::ParentRecords;
using testing_support::GameSceneWorld;

// Game time for an idle level whose helpers do everything, to the map.
constexpr float kIdleLevelSeconds = 90;
constexpr float kLevelEndSeconds = 40;
// The room's clock and the result panel's stars.
constexpr float kRoomSeconds = 20;
constexpr float kResultSeconds = 4;
constexpr const char* kRoom = "HOStatic1";
constexpr const char* kHintLine = "uv-brm-101";

GameSceneWorld::Clips RunClips() {
  GameSceneWorld::Clips clips = GameSceneWorld::GameClips();
  for (const char* clip : {"uv-brm-101", "uv-brm-109", "uv-brm-120", "uv-brm-97", "uv-brm-106"})
    clips.emplace_back(clip, 1.0f);
  return clips;
}

// What the scenes themselves announced: each level's helper items' tips and
// actions (their own events, listened to as each level comes up), the room's
// idle hints.
class Observed {
 public:
  Observed() {
    listener_ = [this](Scenes, Scenes to) { Entered(to); };
    Game::SceneLoader::AddOnSceneLoaded(listener_);
  }
  ~Observed() { Game::SceneLoader::RemoveOnSceneLoaded(listener_); }

  std::map<std::string, int> tips, actions;
  int idleHints = 0;
  // The room's idle hints, from its hint clock (there once the room is up).
  void ListenToTheRoom() {
    ASSERT_TRUE(Game::HOManager::Instance && Game::HOManager::Instance->_hintController);
    Game::HOManager::Instance->_hintController->OnPeriondEnd += [this] { ++idleHints; };
  }

 private:
  void Entered(Scenes to) {
    const std::string level(Game::ToString(to));
    platform::Scene* scene = platform::SceneManager::Get().activeScene();
    if (!scene) return;
    for (platform::GameObject* root : scene->GetRootGameObjects()) {
      for (Game::AHelperItem* item : root->GetComponentsInChildren<Game::AHelperItem>(true)) {
        item->ShowTip += [this, level] { ++tips[level]; };
        item->DoInstadePlayer += [this, level] { ++actions[level]; };
      }
    }
  }

  Game::SceneLoader::SceneLoadedListener listener_;
};

// An interface object of the active scene by its name, at any depth.
platform::RectTransform* Named(const std::string& name) {
  platform::Scene* scene = platform::SceneManager::Get().activeScene();
  if (!scene) return nullptr;
  for (platform::GameObject* root : scene->GetRootGameObjects())
    for (platform::RectTransform* r : root->GetComponentsInChildren<platform::RectTransform>(true))
      if (r->gameObject().name() == name) return r;
  return nullptr;
}

class ParentRecordRunTest : public ::testing::Test {
 protected:
  ParentRecordRunTest()
      : w(
            [] {
              Game::Parent::RegisterSessionEnd();
              // The story's first two levels were played on an earlier day.
              Game::GameProgress::SetCompleted(Scenes::Game1);
              Game::GameProgress::SetCompleted(Scenes::Game2);
            },
            RunClips()) {}
  ~ParentRecordRunTest() override {
    w.Shutdown();
    Game::MapAdditional::LastScene = Scenes::None;
    Game::HOManager::takeFromScroll = false;
    Game::HOManager::levelId = 0;
  }

  void TapNamed(const std::string& name) {
    platform::RectTransform* r = Named(name);
    ASSERT_NE(r, nullptr) << name;
    w.TapScreen(r->worldRect().center());
  }
  int StarsShown() {
    int shown = 0;
    platform::Transform& stars = *Game::UIManager::Instance->GetResultPanel()->starsContainer;
    for (int i = 0; i < stars.childCount(); ++i)
      if (stars.GetChild(i).gameObject().activeSelf()) ++shown;
    return shown;
  }
  static int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }

  GameSceneWorld w;
};

TEST_F(ParentRecordRunTest, TheRecordEqualsWhatTheRunDid) {
  Observed seen;
  w.Tap("Menu Canvas/PlayButton");
  ASSERT_TRUE(w.WaitForMap(5));

  // Level 3 left to its helpers: nobody touches anything.
  TapNamed("Point3");
  ASSERT_TRUE(w.WaitForScene(Scenes::Game3, 5));
  ASSERT_TRUE(w.WaitForMap(kIdleLevelSeconds));

  // Level 4 played by the child, once its point lights up at the end of the
  // new way.
  ASSERT_TRUE(w.StepUntil(
      [] { return Named("Point4")->gameObject().GetComponent<platform::Button>()->interactable(); },
      10));
  TapNamed("Point4");
  ASSERT_TRUE(w.WaitForScene(Scenes::Game4, 5));
  testing_support::PlayGame4ByInput(w);
  ASSERT_TRUE(w.WaitForMap(kLevelEndSeconds));

  // A static room from the map's panel: two presses of the hint button, a
  // few seconds apart, then the room's clock runs out.
  TapNamed("HOPanelButton");
  w.StepSeconds(1);
  TapNamed("HOLevelStatic1");
  ASSERT_TRUE(w.WaitForScene(Scenes::HOGame, 5));
  seen.ListenToTheRoom();
  w.ClearSpoken();
  w.StepSeconds(2);
  TapNamed("HintButton");
  w.StepSeconds(content::kit::kHOHintReloadTime + 1);
  TapNamed("HintButton");
  w.StepSeconds(kRoomSeconds + kResultSeconds);
  ASSERT_TRUE(Game::UIManager::Instance->GetResultPanel()->gameObject().activeSelf());
  const int stars = StarsShown();
  const int buttonHints = Count(w.spoken(), kHintLine);
  TapNamed("MapButton");
  ASSERT_TRUE(w.WaitForMap(5));

  // The run was what it should be: the helpers of level 3 did act.
  EXPECT_GT(seen.actions["Game3"], 0);
  EXPECT_GT(seen.tips["Game3"], 0);
  EXPECT_EQ(buttonHints, 2);
  ASSERT_GE(stars, 1);

  for (const char* level : {"Game3", "Game4"}) {
    SCOPED_TRACE(level);
    EXPECT_EQ(ParentRecords::HelperActions(level), seen.actions[level]);
    EXPECT_EQ(ParentRecords::Tips(level), seen.tips[level]);
  }
  EXPECT_EQ(ParentRecords::Tips(kRoom), buttonHints + seen.idleHints);
  EXPECT_EQ(ParentRecords::HelperActions(kRoom), 0);
  EXPECT_EQ(ParentRecords::Stars(kRoom), stars);
  for (Scenes s : {Scenes::Game1, Scenes::Game2, Scenes::Game3, Scenes::Game4})
    EXPECT_TRUE(Game::GameProgress::IsCompleted(s)) << Game::ToString(s);
  EXPECT_FALSE(Game::GameProgress::IsCompleted(Scenes::Game5));
  // Nothing counted where nothing was played.
  EXPECT_EQ(ParentRecords::Tips("Game5") + ParentRecords::HelperActions("Game5"), 0);

  // And it is on disk, as a page opened after a kill would read it.
  platform::PrefsStore disk;
  ASSERT_TRUE(disk.Open(w.prefsPath()));
  EXPECT_EQ(disk.GetInt("parent_help_Game3"), seen.actions["Game3"]);
  EXPECT_EQ(disk.GetInt("parent_tips_Game3"), seen.tips["Game3"]);
  EXPECT_EQ(disk.GetInt(std::string("parent_tips_") + kRoom), buttonHints + seen.idleHints);
  EXPECT_EQ(disk.GetInt(std::string("parent_stars_") + kRoom), stars);
}

}  // namespace
