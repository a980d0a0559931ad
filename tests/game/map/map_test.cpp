// The level map with its content scene: lay-out from the progress record,
// the slow way after a first completion, the autorun and what cancels it,
// the open-all and reset operations, and the hidden-object panel.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/scenes/ho_game.h"
#include "content/scenes/map.h"
#include "core/kelto_settings.h"
#include "game/helpers/qdo_virtual.h"
#include "game/hidden_objects/ho_manager.h"
#include "game/progress/game_progress.h"
#include "game/progress/map_additional.h"
#include "game/progress/map_controller.h"
#include "game/progress/map_point.h"
#include "game/progress/map_pulsation.h"
#include "game/progress/map_way.h"
#include "game/scene_loader.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "scenes/scene_loader_base.h"
#include "scenes/transition_handler.h"
#include "tests/game/minigames/framework/minigame_world.h"

namespace {

using Game::GameProgress;
using Game::MapAdditional;
using Game::MapController;
using Game::MapPoint;
using Game::MapWay;
using Game::Scenes;
using Kelto::SceneManagement::SceneLoaderBase;
using testing_support::MinigameWorld;

constexpr int kPoints = 13;
// Longer than a way's drawing and a shadow's fade in the map scene.
constexpr float kSettle = 2.0f;

// A level that plays itself: a moment after it starts it records its key
// and goes back to the map, as a finished mini-game does.
constexpr float kLevelSeconds = 1.0f;
class SelfFinishingLevel : public platform::Component {
 public:
  void Start() override {
    platform::Ref<SelfFinishingLevel> self(this);
    finish_ = Game::Helpers::QDOVirtual::DelayedCall(kLevelSeconds, [self] {
      if (!self) return;
      MapController::SaveCurrentLevel();
      Game::SceneLoader::SwitchToScene(Scenes::Map);
    });
  }
  void OnDestroy() override { Game::Helpers::QDOVirtual::KillTween(finish_); }

 private:
  platform::Tween finish_;
};

std::map<std::string, platform::SceneBuilder> Builders() {
  std::map<std::string, platform::SceneBuilder> b{{"Map", content::BuildMap},
                                                  {"MainMenu", [](platform::Scene&) {}}};
  for (int i = 1; i <= kPoints; ++i) {
    b["Game" + std::to_string(i)] = [](platform::Scene&) {
      platform::GameObject::Create("Level").AddComponent<SelfFinishingLevel>();
    };
  }
  return b;
}

void ResetMapState() {
  MapAdditional::LastScene = Scenes::None;
  MapAdditional::PanelActive.Clear();
  Game::HOManager::takeFromScroll = false;
  Game::HOManager::levelId = 0;
}

class MapTest : public ::testing::Test {
 protected:
  MapTest() : w(Builders()) {
    ResetMapState();
    w.RegisterScene("HOGame", content::BuildHOGame);
  }
  ~MapTest() override {
    w.Shutdown();
    ResetMapState();
  }

  void Complete(int count) {
    for (int i = 1; i <= count; ++i)
      GameProgress::SetCompleted(*Game::ParseScenes("Game" + std::to_string(i)));
  }
  // Switches to the map and runs its first frame (the lay-out).
  MapController& EnterMap() {
    Game::SceneLoader::SwitchToScene(Scenes::Map);
    // The loader idle, not yet the fade gone: the lay-out has just run.
    EXPECT_TRUE(w.StepUntil(
        [] {
          return Game::SceneLoader::GetCurrentScene() == Scenes::Map &&
                 !SceneLoaderBase::IsLoadingLevel();
        },
        10));
    w.Step();
    EXPECT_TRUE(MapController::Instance);
    return *MapController::Instance;
  }
  // The map as a player first can touch it: laid out and the fade gone.
  MapController& EnterMapAndLook() {
    EnterMap();
    w.StepSeconds(0.5f);
    EXPECT_TRUE(MapController::Instance);
    return *MapController::Instance;
  }
  MapPoint& Point(int i) { return *MapController::Instance->GetMapPoints()[i]; }
  bool Interactable(int i) { return Point(i)._button->interactable(); }
  bool Pulsing(int i) { return Point(i)._sequence.IsActive(); }
  // Shown dots of way i (of point i), out of all.
  int ShownDots(int i) {
    int n = 0;
    for (const auto& d : MapController::Instance->_mapWays[i]->_dotImages)
      if (d->color().a > 0.99f) ++n;
    return n;
  }
  int Dots(int i) {
    return static_cast<int>(MapController::Instance->_mapWays[i]->_dotImages.size());
  }
  MapAdditional& Panel() {
    return *MapController::Instance->gameObject().GetComponentInChildren<MapAdditional>(true);
  }
  platform::GameObject& HomeButton() {
    return MapController::Instance->transform().Find("SafeArea/HomeButton")->gameObject();
  }
  void Tap(platform::GameObject& o) {
    w.TapScreen(o.GetComponent<platform::RectTransform>()->worldRect().center());
  }
  std::string Target() {
    auto h = SceneLoaderBase::GetTransitionHandler();
    return h ? h->target_scene : std::string();
  }

  MinigameWorld w;
};

struct LayoutCase {
  int completed;
  int current;  // -1: none
};

TEST_F(MapTest, LaysOutFromTheProgressRecord) {
  for (const LayoutCase c :
       {LayoutCase{0, 0}, LayoutCase{4, 4}, LayoutCase{12, 12}, LayoutCase{13, -1}}) {
    SCOPED_TRACE(c.completed);
    Complete(c.completed);
    MapController& map = EnterMap();
    w.StepSeconds(kSettle);
    ASSERT_EQ(map.GetMapPoints().size(), static_cast<size_t>(kPoints));
    ASSERT_EQ(map._mapWays.size(), static_cast<size_t>(kPoints - 1));
    for (int i = 0; i < kPoints; ++i) {
      SCOPED_TRACE(i);
      const bool done = i < c.completed;
      EXPECT_EQ(Interactable(i), done || i == c.current);
      EXPECT_EQ(Pulsing(i), i == c.current);
      if (done) {
        EXPECT_EQ(Point(i)._button->targetGraphic()->color(), Game::MapLook::kCyan);
      }
      if (i + 1 < kPoints) {
        // Only the ways between open points are drawn.
        const bool drawn = done && i + 1 < kPoints && (i + 1 < c.completed || i + 1 == c.current);
        EXPECT_EQ(ShownDots(i), drawn ? Dots(i) : 0);
      }
      // Rooms of open levels are lit.
      const auto& shadow = Panel()._roomsShadows[i];
      EXPECT_EQ(shadow->_shadow->color().a == 0, done || i == c.current);
    }
    auto* effect = map.ButtonEffectContainer();
    if (c.current >= 0) {
      EXPECT_EQ(map._next_point.get(), &Point(c.current));
      ASSERT_TRUE(effect->activeSelf());
      EXPECT_TRUE(map.ButtonEffectParticleSystem()->isPlaying());
      // The sparkles sit on the current point, seen through the camera.
      const platform::Vec2 at = Point(c.current)._transform->worldRect().center();
      const platform::Vec3 world = platform::Camera::main()->ScreenToWorldPoint({at.x, at.y, 0});
      EXPECT_NEAR(effect->transform().position().x, world.x, 1e-3);
      EXPECT_NEAR(effect->transform().position().y, world.y, 1e-3);
      EXPECT_FALSE(map._HOPanelButton->_sequence.IsActive());
    } else {
      EXPECT_FALSE(map._next_point);
      EXPECT_TRUE(map._HOPanelButton->_sequence.IsActive());  // invites to the panel
    }
    EXPECT_EQ(map.PendingAutoruns(), 1);
    ASSERT_TRUE(w.SwitchTo(Scenes::MainMenu));
  }
}

TEST_F(MapTest, AFirstCompletionDrawsTheNewWaySlowlyBeforeTheNextPointOpens) {
  EnterMap();
  // The level finishes by itself and records its key.
  ASSERT_TRUE(w.SwitchTo(Scenes::Game1));
  ASSERT_TRUE(w.WaitForScene(Scenes::Map, 10));
  EXPECT_TRUE(GameProgress::IsCompleted(Scenes::Game1));
  ASSERT_TRUE(MapController::Instance);
  MapController& map = *MapController::Instance;
  EXPECT_FALSE(MapController::_buildWay);  // consumed by the lay-out
  EXPECT_EQ(map.PendingAutoruns(), 1);     // armed at once, not after the drawing

  // Dot by dot: some shown, point 2 still locked.
  w.StepSeconds(0.8f);
  EXPECT_GT(ShownDots(0), 0);
  EXPECT_LT(ShownDots(0), Dots(0));
  EXPECT_FALSE(Interactable(1));
  EXPECT_FALSE(Pulsing(1));

  w.StepSeconds(1.0f);
  EXPECT_EQ(ShownDots(0), Dots(0));
  EXPECT_TRUE(Interactable(1));
  EXPECT_TRUE(Pulsing(1));
  EXPECT_TRUE(Interactable(0));
  EXPECT_EQ(map._next_point.get(), &Point(1));

  // A replay leaves no way to draw: the current point pulses at once.
  ASSERT_TRUE(w.SwitchTo(Scenes::Game1));
  ASSERT_TRUE(w.WaitForScene(Scenes::Map, 10));
  w.Step();
  EXPECT_EQ(ShownDots(0), Dots(0));
  EXPECT_TRUE(Pulsing(1));
}

struct AutorunCase {
  int completed;
  const char* target;  // empty: the panel opens instead
};

TEST_F(MapTest, TheAutorunStartsTheNextLevelFiveSecondsAfterTheLayOut) {
  for (const AutorunCase c :
       {AutorunCase{0, "Game1"}, AutorunCase{3, "Game4"}, AutorunCase{13, ""}}) {
    SCOPED_TRACE(c.completed);
    Complete(c.completed);
    EnterMap();
    w.StepSeconds(4.8f);
    EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
    EXPECT_FALSE(Panel().IsActive());
    w.StepSeconds(0.4f);
    if (*c.target) {
      EXPECT_EQ(Target(), c.target);
      ASSERT_TRUE(w.WaitForScene(*Game::ParseScenes(c.target), 10));
    } else {
      EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
      EXPECT_TRUE(Panel().IsActive());
      ASSERT_TRUE(w.SwitchTo(Scenes::MainMenu));
    }
  }
}

TEST_F(MapTest, TheOpenPanelCancelsTheAutorunAndClosingItArmsItDoubled) {
  MapController& map = EnterMap();
  w.StepSeconds(1);
  Tap(Panel()._openPanelButton->gameObject());
  ASSERT_TRUE(Panel().IsActive());
  EXPECT_FALSE(Panel()._activationElements[0]->activeSelf());  // the points are hidden
  EXPECT_EQ(map.PendingAutoruns(), 0);
  w.StepSeconds(6);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());

  Tap(Panel()._closePanelButton->gameObject());
  ASSERT_FALSE(Panel().IsActive());
  EXPECT_TRUE(Panel()._activationElements[0]->activeSelf());
  w.StepSeconds(9.8f);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  w.StepSeconds(0.4f);
  EXPECT_EQ(Target(), "Game1");
}

TEST_F(MapTest, TheHomeButtonAndTheBackKeyLeadBackToTheMenu) {
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "back key" : "home button");
    EnterMapAndLook();
    if (byKey) {
      w.PressBack();
    } else {
      Tap(HomeButton());
    }
    EXPECT_EQ(Target(), "MainMenu");
    EXPECT_TRUE(w.WaitForScene(Scenes::MainMenu, 5));
  }
}

TEST_F(MapTest, WithThePanelOpenTheBackKeyClosesThePanelFirst) {
  EnterMapAndLook();
  Tap(Panel()._openPanelButton->gameObject());
  ASSERT_TRUE(Panel().IsActive());
  EXPECT_FALSE(HomeButton().activeInHierarchy());  // hidden with the map under the panel

  w.PressBack();
  EXPECT_FALSE(Panel().IsActive());
  EXPECT_TRUE(HomeButton().activeInHierarchy());
  w.StepSeconds(0.5f);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(Game::SceneLoader::GetCurrentScene(), Scenes::Map);

  w.PressBack();
  EXPECT_TRUE(w.WaitForScene(Scenes::MainMenu, 5));
}

TEST_F(MapTest, AnIdleOpenPanelClosesByItselfAndTheAutorunCarriesOn) {
  EnterMapAndLook();
  Tap(Panel()._openPanelButton->gameObject());
  ASSERT_TRUE(Panel().IsActive());
  ASSERT_TRUE(w.StepUntil([&] { return !Panel().IsActive(); }, 30));
  EXPECT_TRUE(w.WaitForScene(Scenes::Game1, 15));
}

TEST_F(MapTest, TheAutorunDiesWithTheMap) {
  MapController& map = EnterMap();
  platform::Tween autorun = map.autorunTween;
  ASSERT_TRUE(autorun.IsActive());
  w.StepSeconds(2);
  ASSERT_TRUE(w.SwitchTo(Scenes::MainMenu));
  EXPECT_FALSE(MapController::Instance);
  EXPECT_FALSE(autorun.IsActive());
  w.StepSeconds(8);
  EXPECT_TRUE(w.Settled(Scenes::MainMenu));
}

TEST_F(MapTest, TheUnlockSwitchAndOpenAllOpenEveryPoint) {
  // The menu applies the switch when it is created; the map then shows it.
  Kelto::KeltoSettings::isUnlockedProgress = true;
  ASSERT_TRUE(GameProgress::ApplyUnlockSwitch());
  MapController& unlocked = EnterMap();
  for (int i = 0; i < kPoints; ++i) EXPECT_TRUE(Interactable(i)) << i;
  EXPECT_TRUE(unlocked._HOPanelButton->_sequence.IsActive());
  Kelto::KeltoSettings::isUnlockedProgress = false;
  GameProgress::ClearAll(GameProgress::GameScenes());

  ASSERT_TRUE(w.SwitchTo(Scenes::MainMenu));
  MapController& map = EnterMap();
  ASSERT_TRUE(Pulsing(0));
  map.OpenAll();
  for (int i = 0; i < kPoints; ++i) {
    EXPECT_TRUE(Point(i).IsCompleted()) << i;
    EXPECT_TRUE(Interactable(i)) << i;
  }
  // The pulsation ended by completing it: the first point is back at its size.
  EXPECT_FALSE(Pulsing(0));
  EXPECT_EQ(Point(0).transform().localScale(), Point(0)._startScale);
  EXPECT_TRUE(map._HOPanelButton->_sequence.IsActive());
  for (int i = 0; i + 1 < kPoints; ++i) EXPECT_EQ(ShownDots(i), Dots(i)) << i;
}

TEST_F(MapTest, RemoveAllGameProgressClearsThePointsAndReloadsTheMapWithATwoSecondFade) {
  Complete(6);
  MapController& map = EnterMap();
  // By handle: the reloaded map's controller may take the freed one's memory.
  const platform::Ref<MapController> before(&map);
  map.RemoveAllGameProgress();
  auto handler = SceneLoaderBase::GetTransitionHandler();
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->target_scene, "Map");
  EXPECT_FLOAT_EQ(handler->fade_out_duration, 2);
  for (Scenes s : GameProgress::GameScenes()) {
    EXPECT_TRUE(platform::Prefs::HasKey(GameProgress::Key(s)));
    EXPECT_EQ(platform::Prefs::GetInt(GameProgress::Key(s), -1), 0);
  }
  ASSERT_TRUE(w.WaitForScene(Scenes::Map, 10));
  w.Step();
  ASSERT_TRUE(MapController::Instance);
  EXPECT_EQ(before.get(), nullptr) << "the first map's controller outlived the reload";
  EXPECT_TRUE(Pulsing(0));
  for (int i = 1; i < kPoints; ++i) EXPECT_FALSE(Interactable(i)) << i;
}

TEST_F(MapTest, ALevelButtonStartsItsHiddenObjectLevelAndTheMapReopensThePanel) {
  struct Case {
    int button;
    bool scroll;
    int id;
  };
  for (const Case c : {Case{0, true, 1}, Case{2, true, 3}, Case{3, false, 1}, Case{5, false, 3}}) {
    SCOPED_TRACE(c.button);
    EnterMapAndLook();
    Tap(Panel()._openPanelButton->gameObject());
    ASSERT_TRUE(Panel().IsActive());
    w.Step();
    auto& button = *Panel()._hoLevelsButtons[c.button];
    EXPECT_FALSE(button._lock->activeSelf());  // shown open
    // Bring the button into the scrolling viewport, then tap it.
    auto* scroll =
        button.transform().parent()->parent()->gameObject().GetComponent<platform::ScrollRect>();
    scroll->horizontalNormalizedPosition(c.button < 3 ? 0.0f : 1.0f);
    w.Step();
    Tap(button.gameObject());
    EXPECT_EQ(Game::HOManager::takeFromScroll, c.scroll);
    EXPECT_EQ(Game::HOManager::levelId, c.id);
    EXPECT_EQ(Target(), "HOGame");
    ASSERT_TRUE(w.WaitForScene(Scenes::HOGame, 10));
    w.Step();
    Game::HOLevel* level = Game::HOManager::Instance->GetCurrentLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->id, c.id);
    EXPECT_EQ(level->scrollMode, c.scroll ? Game::ScrollMode::Scroll : Game::ScrollMode::Static);
    // Back from the level, the map shows the panel again.
    w.PressKey(platform::KeyCode::Escape);
    ASSERT_TRUE(w.WaitForScene(Scenes::Map, 10));
    w.Step();
    EXPECT_TRUE(Panel().IsActive());
    EXPECT_EQ(MapAdditional::LastScene, Scenes::Map);
    EXPECT_EQ(MapController::Instance->PendingAutoruns(), 0);
  }
}

TEST_F(MapTest, WaysDrawAtOnceOrDotByDotAndHideAgain) {
  MapController& map = EnterMap();
  MapWay& way = *map._mapWays[5];
  int started = 0, built = 0, completed = 0;
  way.OnBuildStart += [&] { ++started; };
  way.OnBuilded += [&] { ++built; };
  way.Build(Game::FastMode::Fast, [&] { ++completed; });
  EXPECT_EQ(ShownDots(5), Dots(5));
  EXPECT_EQ(built, 1);
  EXPECT_EQ(completed, 1);

  way.Hide();
  EXPECT_EQ(ShownDots(5), 0);
  for (const auto& d : way._dotImages) EXPECT_EQ(d->color(), platform::Color(1, 1, 1, 0));

  way.Build(Game::FastMode::Slow, [&] { ++completed; });
  EXPECT_EQ(started, 1);
  w.StepSeconds(way._fadeDuration / 2);
  EXPECT_EQ(completed, 1);
  // Hiding ends a drawing that still runs: its completion never comes.
  way.Hide();
  w.StepSeconds(way._fadeDuration);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(ShownDots(5), 0);
}

}  // namespace
