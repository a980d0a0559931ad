/*
 * Runs the hidden-objects game scene from end to end in a simulated phone. BuildHOGame assembles
 * the scene in code, the fixture opens it through the scene loader, and the tests tap items, let
 * time pass and look at the level, the interface, the voice lines and the logged events. The
 * choice of level travels in two static fields of HOManager, takeFromScroll and levelId, so they
 * have to be set before the switch to the scene. Waiting is done by stepping the world, so the
 * times used here are game seconds.
 */
#include "game/hidden_objects/ho_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_controller.h"
#include "game/helpers/qdo_virtual.h"
#include "game/hidden_objects/ho_manager_additional.h"
#include "game/hidden_objects/ui_manager.h"
#include "game/progress/map_additional.h"
#include "game/progress/map_way.h"
#include "game/scene_loader.h"
#include "platform/audio/audio_clip.h"
#include "platform/loop/time.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "scenes/scene_loader_base.h"
#include "services/analytics_manager.h"
#include "tests/game/hidden_objects/furniture_world.h"

namespace {

using Game::HOLevel;
using Game::HOManager;
using Game::HOManagerState;
using Game::ScrollMode;
using platform::GameObject;
using platform::Vec3;

// Level repeats this number as a literal 3 in its static task, so change both together.
constexpr int kStaticItems = 3;
constexpr float kSpacing = 1.5f;
constexpr float kShelfY = -2;

// Centres the row on x = 0: places 0, 1 and 2 land at x -1.5, 0 and 1.5. Level puts its spawn
// points here as local positions and the tests tap the same values as world positions, which works
// as long as the parents sit at the origin.
Vec3 PlaceAt(int i) {
  return {(static_cast<float>(i) - 1) * kSpacing, kShelfY, 0};
}

Game::HOTemplate AppleTemplate() {
  auto sprite = platform::Sprite::Make("apple", 100, 100);
  // The builder keeps its own copy of the sprite handle, because it can run after this function
  // has returned.
  return {
      "Apple", Game::HOType::Apple, Game::HOSize::Small, sprite, [sprite](GameObject& g) {
        g.AddComponent<platform::SpriteRenderer>(sprite);
        // At scale 1, a collider one unit wide on places 1.5 apart leaves half a unit between
        // neighbours, so a tap on one place does not hit the next.
        g.AddComponent<platform::BoxCollider2D>(platform::Vec2{1, 1});
        GameObject::Create("Outline", &g.transform())
            .AddComponent<platform::SpriteRenderer>(sprite)
            .color({1, 1, 1, 0});
        GameObject::Create("Shadow", &g.transform()).AddComponent<platform::SpriteRenderer>(sprite);
        auto& ho = g.AddComponent<Game::HiddenObject>();
        ho.type = Game::HOType::Apple;
      }};
}

// A level of `kStaticItems` places on one shelf (a box collider the level
// silences at its end), marked by a child named `marker`.
Game::HOLevelTemplate Level(int id, ScrollMode mode, std::string marker) {
  // Captures by value, since the template outlives this call and its id, mode and marker are
  // needed when the level is built.
  return {id, [=](GameObject& g) {
            auto& level = g.AddComponent<HOLevel>();
            level.id = id;
            level.scrollMode = mode;
            Game::LevelTask task;
            task.isForStatic = mode == ScrollMode::Static;
            // A scroll level asks for 2 apples although it has 3 places; the first test reads that
            // 2 back from the panel counter.
            task.objectTasks = {{Game::HOType::Apple, mode == ScrollMode::Static ? 3 : 2}};
            // The limits for one, two and three stars: one find earns 1 star and three finds earn
            // 3.
            task.countCollectedValues = {1, 2, 3};
            task.timeValues = {0, 100, 60};
            level._levelTasks = {task};
            GameObject& shelf = GameObject::Create("Shelf", &g.transform());
            // The small collider sits 4 units above the shelf's origin, away from the row at y -2,
            // so taps on the places miss it.
            shelf.AddComponent<platform::BoxCollider2D>(platform::Vec2{0.2f, 0.2f},
                                                        platform::Vec2{0, 4});
            for (int i = 0; i < kStaticItems; ++i) {
              GameObject& place = GameObject::Create("Place", &shelf.transform());
              place.transform().localPosition(PlaceAt(i));
              place.AddComponent<Game::HOSpawn>().availableSizes = {Game::HOSize::Small};
            }
            GameObject::Create(marker, &g.transform());
          }};
}

// Sets the component fields by hand from the objects it creates. The containers must exist before
// HOManager's fields can point to them, and the first test compares a level's parent with these
// same containers.
void BuildHOGame(platform::Scene& scene) {
  GameObject& camera = GameObject::Create("Main Camera", scene);
  camera.transform().localPosition({0, 0, -10});
  // The size is half the visible height, so the view covers y -5 to 5 and the row at -2 is on
  // screen.
  camera.AddComponent<platform::Camera>().orthographicSize(5);

  GameObject& ui = GameObject::Create("UI", scene);
  auto& manager = ui.AddComponent<Game::UIManager>();
  GameObject& top = GameObject::Create("TopPanel", &ui.transform());
  GameObject& cells = GameObject::Create("Cells", &top.transform());
  manager._topPanel = &top.transform();
  manager._topPanelContainer = &cells.transform();
  manager._topPanelCell = [](GameObject& g) { g.AddComponent<Game::PanelCell>(); };
  manager._timer = &GameObject::Create("Timer", &ui.transform()).AddComponent<Game::UITimer>();
  GameObject& progress = GameObject::Create("Progress", &ui.transform());
  progress.transform().position({4, 4, 0});
  manager._progressIndicator = &progress.AddComponent<Game::ProgressIndicator>();
  GameObject& result = GameObject::Create("Result", &ui.transform());
  manager._resultPanel = &result.AddComponent<Game::ResultPanelUI>();
  // Hidden from the start, because ResultShown takes this object's active flag as the sign that a
  // result is up.
  result.SetActive(false);

  GameObject& staticLevels = GameObject::Create("StaticLevels", scene);
  GameObject& scrollLevels = GameObject::Create("ScrollLevels", scene);
  GameObject& o = GameObject::Create("HOManager", scene);
  o.AddComponent<Game::PeriodController>().period(5);
  auto& ho = o.AddComponent<HOManager>();
  ho._staticLevelsContainer = &staticLevels.transform();
  ho._scrollLevelsContainer = &scrollLevels.transform();
  // Id 1 appears in both lists, so takeFromScroll must pick the list before the id picks the
  // level. Id 2 appears twice in this one, and the first entry is expected to win; the marker
  // tells the two apart.
  ho._staticLevels = {Level(1, ScrollMode::Static, "static-1"),
                      Level(2, ScrollMode::Static, "static-2"),
                      Level(2, ScrollMode::Static, "static-2b")};
  ho._scrollLevels = {Level(1, ScrollMode::Scroll, "scroll-1"),
                      Level(3, ScrollMode::Scroll, "scroll-3")};
  ho._HODatabase = {AppleTemplate()};
  o.AddComponent<Game::HOManagerAdditional>();
}

testing_support::FrameworkWorldOptions Options() {
  auto o = testing_support::Settled();
  // Map has to be listed because the back key test waits until it is the current scene.
  o.scenes = {"MainMenu", "Map", "HOGame"};
  o.builders = {{"HOGame", BuildHOGame}};
  o.world.profile = platform::Profile::Phone;  // analytics reach their sinks on phones only
  o.start = false;                             // the voice clips go in first
  return o;
}

class HOManagerTest : public ::testing::Test {
 protected:
  HOManagerTest() {
    // Each clip holds 1000 samples, mono at 1000 Hz, and so lasts 1 s. The voice tests count on
    // that length.
    for (const char* clip : {"uv-brm-109", "uv-brm-120"}) {
      platform::Resources::RegisterAsset<platform::AudioClip>(
          std::string("Sounds/NonLanguage/") + clip,
          platform::AudioClip::Create(clip, 1000, 1, 1000, {}));
    }
    w.Start();
    // Keeps just the level-start events, as text, so that tests can count and compare them. It is
    // attached before a test opens the game scene, so the event sent on opening is caught too.
    Kelto::AnalyticsManager::OnLogEvent() +=
        [this](const std::string& name, const Kelto::AnalyticsFields* fields) {
          if (name == HOManager::kLevelStartEvent)
            starts.push_back(Kelto::AnalyticsManager::ConvertFieldsToString(fields));
        };
  }
  // The statics outlive a test, and without this the next one would begin with the level chosen
  // here. The body runs before the members are destroyed, so tweens are killed and the loader is
  // reset while the world still exists.
  ~HOManagerTest() override {
    HOManager::takeFromScroll = false;
    HOManager::levelId = 0;
    Game::MapAdditional::LastScene = Game::Scenes::None;
    Game::Helpers::QDOVirtual::KillAll();
    Game::SceneLoader::Reset();
  }
  // Writes the choice first, then switches scene. The result is false if the scene does not settle
  // in time, so check it before using manager() or level().
  bool Open(bool scroll, int id) {
    HOManager::takeFromScroll = scroll;
    HOManager::levelId = id;
    Game::SceneLoader::SwitchToScene(Game::Scenes::HOGame);
    return Settled(Game::Scenes::HOGame);
  }
  // Waits for up to 10 s. The scene's name alone would not do, since loading may still be going on
  // when it already matches.
  bool Settled(Game::Scenes scene) {
    return w.StepUntil(
        [&] {
          return Game::SceneLoader::GetCurrentScene() == scene &&
                 !Kelto::SceneManagement::SceneLoaderBase::IsLoadingLevel();
        },
        10);
  }
  HOManager& manager() { return *HOManager::Instance; }
  HOLevel& level() { return *manager().GetCurrentLevel(); }
  bool ResultShown() {
    return Game::UIManager::Instance->GetResultPanel()->gameObject().activeSelf();
  }
  // Each tap gets a frame of its own before the next one. The final 1.5 s let the found items
  // finish their flight, after which the result can show.
  void TapAllItems() {
    for (int i = 0; i < kStaticItems; ++i) {
      w.TapWorld(PlaceAt(i));
      w.Step();
    }
    w.StepSeconds(1.5f);
  }

  testing_support::FrameworkWorld w{Options()};
  std::vector<std::string> starts;
};

struct Selection {
  bool scroll;
  int id;
  const char* marker;
  ScrollMode mode;
};

TEST_F(HOManagerTest, CreatesTheChosenLevelUnderItsContainer) {
  const Selection cases[] = {
      {false, 1, "static-1", ScrollMode::Static},
      {false, 2, "static-2", ScrollMode::Static},  // the first of two with that id
      {true, 1, "scroll-1", ScrollMode::Scroll},
      {true, 3, "scroll-3", ScrollMode::Scroll},
  };
  for (const Selection& c : cases) {
    SCOPED_TRACE(c.marker);
    // From the second round on, HOGame is opened while it is already the current scene, so the
    // loading flag in Settled is what makes the wait meaningful.
    ASSERT_TRUE(Open(c.scroll, c.id));
    ASSERT_EQ(manager().state, HOManagerState::Initialized);
    HOLevel& l = level();
    EXPECT_EQ(l.id, c.id);
    EXPECT_EQ(l.scrollMode, c.mode);
    EXPECT_NE(l.transform().Find(c.marker), nullptr);
    EXPECT_EQ(l.transform().parent(), c.scroll ? manager()._scrollLevelsContainer.get()
                                               : manager()._staticLevelsContainer.get());
    // The singleton must follow the new level and not stay with the one from the round before.
    EXPECT_EQ(HOLevel::Instance.get(), &l);
    EXPECT_TRUE(manager()._hintController->IsEnabled()) << "switched on by the level's set-up";

    Game::UIManager& ui = *Game::UIManager::Instance;
    // The two modes are opposites here: a static level has a running timer and no top panel, a
    // scroll level has the panel and no timer.
    const bool timed = c.mode == ScrollMode::Static;
    EXPECT_EQ(ui._topPanel->gameObject().activeSelf(), !timed);
    EXPECT_EQ(ui.GetTimer()->gameObject().activeSelf(), timed);
    EXPECT_EQ(ui.GetTimer()->IsRunning(), timed);
    if (timed) {
      EXPECT_TRUE(ui.GetTopPanelCells().empty());
    } else {
      // One kind in the task gives one cell, whose counter starts at the 2 apples asked for.
      ASSERT_EQ(ui.GetTopPanelCells().size(), 1u);
      EXPECT_EQ(ui.GetTopPanelCells()[0]->type, Game::HOType::Apple);
      EXPECT_EQ(ui.GetTopPanelCells()[0]->counterValue, 2);
    }
  }
}

// A level played to its result logs the start event twice, on opening and again with the same text
// at the result. Other tests rely on this and read a count of 2 as exactly one result.
TEST_F(HOManagerTest, LogsTheLevelStartWhenTheSceneStartsAndAtTheResult) {
  ASSERT_TRUE(Open(false, 1));
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_NE(starts[0].find("scroll: False; level_id: 1"), std::string::npos) << starts[0];
  TapAllItems();
  ASSERT_TRUE(ResultShown());
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[1], starts[0]);
  EXPECT_FALSE(Game::UIManager::Instance->GetTimer()->IsRunning()) << "stopped by completion";
  EXPECT_FALSE(manager()._hintController->IsEnabled());
  // The time running out later changes nothing.
  w.StepSeconds(HOManager::kStaticLevelTime);
  EXPECT_EQ(starts.size(), 2u);
  EXPECT_EQ(level().GetStarsCount(), 3);
}

// Opens no scene: the message is built from the two statics alone, so id 12 works although no
// level here has it.
TEST_F(HOManagerTest, TheMessageNamesTheChoice) {
  struct Case {
    bool scroll;
    int id;
    const char* text;
  };
  for (const Case c : {Case{true, 3, "scroll: True; level_id: 3"},
                       Case{false, 12, "scroll: False; level_id: 12"}}) {
    HOManager::takeFromScroll = c.scroll;
    HOManager::levelId = c.id;
    EXPECT_EQ(HOManager::LevelStartMessage(), c.text);
  }
}

// With T for kStaticLevelTime, the first check comes about 1 + (T - 3) = T - 2 seconds after
// opening and the second about T + 1, so the limit falls between them.
TEST_F(HOManagerTest, AStaticLevelLeftIdleEndsAfterTwentySeconds) {
  ASSERT_TRUE(Open(false, 1));
  w.TapWorld(PlaceAt(0));
  w.Step();
  w.StepSeconds(1);
  w.StepSeconds(HOManager::kStaticLevelTime - 3);
  ASSERT_FALSE(ResultShown());
  w.StepSeconds(3);
  ASSERT_TRUE(ResultShown());
  EXPECT_EQ(starts.size(), 2u);
  EXPECT_FALSE(Game::UIManager::Instance->GetTimer()->IsRunning());
  EXPECT_FALSE(manager()._hintController->IsEnabled());
  // Items that were not found are switched off but not destroyed, so their references must still
  // be valid.
  for (const auto& ho : level().allExistingHO()) {
    ASSERT_TRUE(ho);
    EXPECT_FALSE(ho->gameObject().activeSelf()) << "remaining items are hidden";
  }
  // Three places less the one found item leaves two.
  EXPECT_EQ(level().allExistingHO().size(), 2u);
  EXPECT_FALSE(level()
                   .transform()
                   .Find("Shelf")
                   ->gameObject()
                   .GetComponent<platform::BoxCollider2D>()
                   ->enabled());
  // The single find stays below the two-star value of 2. The time limits would grade a run of
  // under 60 s with three stars, so this also shows that finds are what counts.
  EXPECT_EQ(level().GetStarsCount(), 1);
}

TEST_F(HOManagerTest, ScrollLevelsHaveNoTimer) {
  ASSERT_TRUE(Open(true, 1));
  w.StepSeconds(HOManager::kStaticLevelTime + 2);
  EXPECT_FALSE(ResultShown());
  EXPECT_EQ(starts.size(), 1u);
}

// LastScene is expected to be set once the game scene has opened, before the back key is pressed.
// After the map has settled, the manager is gone and Instance must test false.
TEST_F(HOManagerTest, TheBackKeyReturnsToTheMapWhichReopensItsPanel) {
  ASSERT_TRUE(Open(true, 3));
  EXPECT_EQ(Game::MapAdditional::LastScene, Game::Scenes::HOGame);
  w.StepSeconds(2);
  w.PressBack();
  ASSERT_TRUE(Settled(Game::Scenes::Map));
  EXPECT_FALSE(HOManager::Instance);
}

TEST_F(HOManagerTest, SpeaksTheIntroductionThenTheHintLine) {
  using Kelto::Audio::AudioController;
  using Kelto::Audio::StreamGroup;
  ASSERT_TRUE(Open(true, 1));
  // The first line (1 s) starts on the scene's first frame, during the fade-in.
  EXPECT_TRUE(AudioController::IsSoundPlaying("uv-brm-109", StreamGroup::VOICE));
  EXPECT_FALSE(AudioController::IsSoundPlaying("uv-brm-120", StreamGroup::VOICE));
  // The second follows 1 s after the first has ended.
  w.StepUntil([] { return !AudioController::IsSoundPlaying("uv-brm-109", StreamGroup::VOICE); }, 2);
  // Half a second into the pause is too early, and 0.5 + 0.6 = 1.1 s is just past it, so the two
  // checks bracket the pause of 1 s.
  w.StepSeconds(0.5f);
  EXPECT_FALSE(AudioController::IsSoundPlaying("uv-brm-120", StreamGroup::VOICE));
  w.StepSeconds(0.6f);
  EXPECT_TRUE(AudioController::IsSoundPlaying("uv-brm-120", StreamGroup::VOICE));
}

TEST_F(HOManagerTest, AnIdlePlayerHearsTheHintLineAndAFindPutsItOff) {
  using Kelto::Audio::AudioController;
  using Kelto::Audio::StreamGroup;
  auto hintPlaying = [] {
    return AudioController::IsSoundPlaying("uv-brm-120", StreamGroup::VOICE);
  };
  ASSERT_TRUE(Open(true, 1));
  const float period = manager()._hintController->period();
  // Past the introduction (two lines of 1 s and the pause between them).
  w.StepSeconds(3.2f);
  ASSERT_FALSE(hintPlaying());
  // A find restarts the idle period.
  ASSERT_FALSE(level().allExistingHO().empty());
  // Uses the item's own position, so the tap does not depend on which place received an item.
  w.TapWorld(level().allExistingHO()[0]->transform().position());
  w.Step();
  const float found = platform::Time::time();
  ASSERT_TRUE(w.StepUntil(hintPlaying, period + 1));
  // Had the find not restarted the count, the seconds already spent on the introduction would make
  // the line come well before a full period. The 0.1 s of slack covers the frame stepped between
  // the tap and the time reading.
  EXPECT_GE(platform::Time::time() - found, period - 0.1f);
}

// Taps like TapAllItems but without the final wait, so the last item is still in flight when time
// ends. Completion and time-out then both apply, and they may lead to just one result.
TEST_F(HOManagerTest, TimeUpDuringTheLastFlightShowsOneResult) {
  ASSERT_TRUE(Open(false, 1));
  for (int i = 0; i < kStaticItems; ++i) {
    w.TapWorld(PlaceAt(i));
    w.Step();
  }
  manager().OnTimeEnd();  // the clock runs out while the last item flies
  w.StepSeconds(1.5f);
  EXPECT_TRUE(ResultShown());
  EXPECT_EQ(starts.size(), 2u) << "one result, one second level-start event";
  EXPECT_FALSE(manager()._hintController->IsEnabled());
}

}  // namespace
