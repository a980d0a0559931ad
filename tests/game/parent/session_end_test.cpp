// The session a parent set, met by a child's run through the real scenes:
// the level under way plays to its end, the progress is on disk before the
// goodbye, the map's autorun stops, nothing of play opens while the session
// is over, and an extension opens play again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/hidden_objects/ho_manager.h"
#include "game/parent/goodbye_manager.h"
#include "game/parent/parent_records.h"
#include "game/parent/play_clock.h"
#include "game/parent/session_end.h"
#include "game/progress/game_progress.h"
#include "game/progress/map_additional.h"
#include "game/progress/map_controller.h"
#include "game/scene_loader.h"
#include "platform/prefs/prefs.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/button.h"
#include "tests/game/minigames/games/game_scene_world.h"
#include "tests/game/parent/parent_screens.h"

namespace {

using Game::Scenes;
using Game::Parent::ParentRecords;
using Game::Parent::Session;
using testing_support::GameSceneWorld;

constexpr int kMinutes = 10;
constexpr float kSessionSeconds = kMinutes * 60.0f;
// Brumo's goodbye begins 1.2 s after the scene's first frame; its line is a
// test clip of GameSceneWorld::kLineSeconds.
constexpr float kGoodbyeSaid = 4;
// Long enough for the map's autorun to have fired three times over.
constexpr float kAutorunsOver = 3 * Game::MapController::autorun_delay + 1.0f;
constexpr const char* kGoodbyeLine = "brm-70";

// The start-up of the real run (the clock, the watcher, the offer) with a
// session length, and the levels already done.
std::function<void()> SessionRun(int minutes, std::vector<Scenes> done = {}, bool watcher = true) {
  return [=] {
    if (watcher) Game::Parent::RegisterSessionEnd();
    ParentRecords::SetSessionMinutes(minutes);
    for (Scenes s : done) Game::GameProgress::SetCompleted(s);
    platform::Prefs::Save();
  };
}

// Brings the session to `left` seconds before its end.
void SessionLeft(float left) {
  Session::AddSeconds(kSessionSeconds - left - Session::Seconds());
}

// Every scene that became active, in order.
class SceneTrail {
 public:
  SceneTrail() {
    listener_ = [this](Scenes, Scenes to) { trail_.push_back(to); };
    Game::SceneLoader::AddOnSceneLoaded(listener_);
  }
  ~SceneTrail() { Game::SceneLoader::RemoveOnSceneLoaded(listener_); }
  const std::vector<Scenes>& trail() const { return trail_; }
  bool Saw(Scenes s) const { return std::find(trail_.begin(), trail_.end(), s) != trail_.end(); }
  bool SawALevel() const {
    for (Scenes s : trail_)
      if (s >= Scenes::Game1 && s <= Scenes::Game13) return true;
    return false;
  }

 private:
  Game::SceneLoader::SceneLoadedListener listener_;
  std::vector<Scenes> trail_;
};

class SessionEndTest : public ::testing::Test {
 protected:
  SessionEndTest() { Session::Extend(); }
  ~SessionEndTest() override {
    Session::Extend();
    // A room visited leaves the map to open its panel on the next visit.
    Game::MapAdditional::LastScene = Scenes::None;
    Game::HOManager::takeFromScroll = false;
    Game::HOManager::levelId = 0;
  }
};

TEST_F(SessionEndTest, MidLevelTheLevelPlaysToItsEndThenGoodbyeWithTheProgressOnDisk) {
  GameSceneWorld w(SessionRun(kMinutes));
  ASSERT_TRUE(w.SwitchTo(Scenes::Map));
  // The child starts the first level from the map.
  w.Tap("MapCanvas/Points/Point1");
  ASSERT_TRUE(w.WaitForScene(Scenes::Game1, 5));

  // What the disk holds at the moment the goodbye scene takes over.
  int savedOnArrival = -1;
  Game::SceneLoader::SceneLoadedListener onArrival = [&](Scenes, Scenes to) {
    if (to != Scenes::Goodbye) return;
    platform::PrefsStore disk;
    ASSERT_TRUE(disk.Open(w.prefsPath()));
    savedOnArrival = disk.GetInt("Game1");
  };
  Game::SceneLoader::AddOnSceneLoaded(onArrival);
  SceneTrail trail;

  // The session ends two seconds into the level; the level is not cut.
  SessionLeft(2);
  w.StepSeconds(3);
  ASSERT_TRUE(Session::Reached());
  EXPECT_TRUE(w.Settled(Scenes::Game1));
  testing_support::PlayGame1ByInput(w);
  ASSERT_TRUE(w.WaitForScene(Scenes::Goodbye, 40));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game1));
  EXPECT_EQ(savedOnArrival, 1) << "the level's completion was not saved before the goodbye";
  // From the level straight to the goodbye: no map between.
  EXPECT_EQ(trail.trail(), std::vector<Scenes>{Scenes::Goodbye});

  w.ClearSpoken();
  w.StepSeconds(kGoodbyeSaid);
  EXPECT_EQ(w.spoken(), std::vector<std::string>{kGoodbyeLine});
  // The goodbye stays: no way back to play by itself.
  w.StepSeconds(kAutorunsOver);
  EXPECT_TRUE(w.Settled(Scenes::Goodbye));
  Game::SceneLoader::RemoveOnSceneLoaded(onArrival);
}

// A hidden-object room opened from the map's panel: the session ends in the
// middle, the room runs to its result, the child sees the stars, then the
// goodbye, with the stars on disk.
TEST_F(SessionEndTest, ARoomPlaysToItsResultThenGoodbyeWithItsStarsOnDisk) {
  GameSceneWorld w(SessionRun(kMinutes));
  ASSERT_TRUE(w.SwitchTo(Scenes::Map));
  w.Tap("MapCanvas/SafeArea/HOPanelButton");
  w.StepSeconds(1);
  w.Tap("MapCanvas/HOPanel/Body/Viewport/Content/HOLevelStatic1");
  ASSERT_TRUE(w.WaitForScene(Scenes::HOGame, 5));
  int starsOnArrival = -1;
  Game::SceneLoader::SceneLoadedListener onArrival = [&](Scenes, Scenes to) {
    if (to != Scenes::Goodbye) return;
    platform::PrefsStore disk;
    ASSERT_TRUE(disk.Open(w.prefsPath()));
    starsOnArrival = disk.GetInt("parent_stars_HOStatic1");
  };
  Game::SceneLoader::AddOnSceneLoaded(onArrival);

  SessionLeft(2);
  w.StepSeconds(3);
  ASSERT_TRUE(Session::Reached());
  EXPECT_TRUE(w.Settled(Scenes::HOGame));
  // The room's clock runs out (20 s); its result stays a while.
  ASSERT_TRUE(w.StepUntil([] { return Game::HOManager::Instance->ResultShown(); }, 25));
  w.StepSeconds(Game::Parent::SessionEnd::kResultSeconds - 1);
  EXPECT_TRUE(w.Settled(Scenes::HOGame));
  ASSERT_TRUE(w.WaitForScene(Scenes::Goodbye, 4));
  EXPECT_GE(starsOnArrival, 1);
  EXPECT_EQ(starsOnArrival, ParentRecords::Stars("HOStatic1"));
  Game::SceneLoader::RemoveOnSceneLoaded(onArrival);
}

// The map starts no level once the session is over, whether it was over on
// arrival or ran out while the autorun waited; the watcher then says goodbye.
struct MapCase {
  const char* name;
  bool overOnArrival;
};
void PrintTo(const MapCase& c, std::ostream* os) {
  *os << c.name;
}
class SessionEndOnTheMap : public SessionEndTest, public testing::WithParamInterface<MapCase> {};

TEST_P(SessionEndOnTheMap, TheAutorunStartsNothing) {
  // Without the watcher, the map itself must hold still.
  GameSceneWorld w(SessionRun(kMinutes, {}, false));
  if (GetParam().overOnArrival) SessionLeft(0);
  ASSERT_TRUE(w.SwitchTo(Scenes::Map));
  SceneTrail trail;
  if (!GetParam().overOnArrival) {
    ASSERT_GT(Game::MapController::Instance->PendingAutoruns(), 0);
    // No clock counts here: the session ends at once.
    SessionLeft(0);
  } else {
    EXPECT_EQ(Game::MapController::Instance->PendingAutoruns(), 0);
  }
  w.StepSeconds(kAutorunsOver);
  EXPECT_TRUE(w.Settled(Scenes::Map));
  EXPECT_FALSE(trail.SawALevel());
}

TEST_P(SessionEndOnTheMap, TheWatcherTakesTheChildToTheGoodbye) {
  GameSceneWorld w(SessionRun(kMinutes));
  ASSERT_TRUE(w.SwitchTo(Scenes::Map));
  SceneTrail trail;
  SessionLeft(GetParam().overOnArrival ? 0 : 1);
  ASSERT_TRUE(w.WaitForScene(Scenes::Goodbye, kAutorunsOver));
  EXPECT_FALSE(trail.SawALevel());
  EXPECT_EQ(trail.trail(), std::vector<Scenes>{Scenes::Goodbye});
}

constexpr MapCase kMapCases[] = {{"OverOnArrival", true}, {"RunsOutWhileTheAutorunWaits", false}};
INSTANTIATE_TEST_SUITE_P(Cases, SessionEndOnTheMap, testing::ValuesIn(kMapCases),
                         [](const testing::TestParamInfo<MapCase>& info) {
                           return std::string(info.param.name);
                         });

// From the goodbye, home to the menu: every play button of the menu leads
// back to the goodbye while the session is over.
struct MenuCase {
  const char* button;
};
void PrintTo(const MenuCase& c, std::ostream* os) {
  *os << c.button;
}
class SessionEndMenu : public SessionEndTest, public testing::WithParamInterface<MenuCase> {};

TEST_P(SessionEndMenu, PlayLeadsBackToTheGoodbye) {
  GameSceneWorld w(SessionRun(kMinutes, {Scenes::Game1, Scenes::Game2}));
  SessionLeft(0);
  // Play from the menu goes to the goodbye, then home, then play again.
  SceneTrail trail;
  w.Tap(std::string("Menu Canvas/") + GetParam().button);
  ASSERT_TRUE(w.WaitForScene(Scenes::Goodbye, 5));
  w.Tap("Interface/SafeArea/HomeButton");
  ASSERT_TRUE(w.WaitForScene(Scenes::MainMenu, 5));
  w.Tap(std::string("Menu Canvas/") + GetParam().button);
  ASSERT_TRUE(w.WaitForScene(Scenes::Goodbye, 5));
  EXPECT_FALSE(trail.Saw(Scenes::Map));
  EXPECT_FALSE(trail.Saw(Scenes::LivingRoom));
  // The back key is a way home too.
  w.PressBack();
  EXPECT_TRUE(w.WaitForScene(Scenes::MainMenu, 5));
}

constexpr MenuCase kMenuCases[] = {{"PlayButton"}, {"ToddlerButton"}, {"RelaxedButton"}};
INSTANTIATE_TEST_SUITE_P(Buttons, SessionEndMenu, testing::ValuesIn(kMenuCases),
                         [](const testing::TestParamInfo<MenuCase>& info) {
                           return std::string(info.param.button);
                         });

// Whatever asks for a scene of play while the session is over (a map point,
// a hidden-object card or its restart button, the living room, a level's
// way back to the map) is met by the goodbye.
struct TargetCase {
  Scenes target;
};
void PrintTo(const TargetCase& c, std::ostream* os) {
  *os << Game::ToString(c.target);
}
class SessionEndTargets : public SessionEndTest, public testing::WithParamInterface<TargetCase> {};

TEST_P(SessionEndTargets, AreRedirectedToTheGoodbye) {
  GameSceneWorld w(SessionRun(kMinutes));
  SessionLeft(0);
  SceneTrail trail;
  Game::SceneLoader::SwitchToScene(GetParam().target);
  ASSERT_TRUE(w.WaitForScene(Scenes::Goodbye, 5));
  EXPECT_FALSE(trail.Saw(GetParam().target));
}

constexpr TargetCase kTargets[] = {{Scenes::Map},    {Scenes::LivingRoom}, {Scenes::Game5},
                                   {Scenes::Game13}, {Scenes::HOGame},     {Scenes::LivingRoomEnd}};
INSTANTIATE_TEST_SUITE_P(Scenes, SessionEndTargets, testing::ValuesIn(kTargets),
                         [](const testing::TestParamInfo<TargetCase>& info) {
                           return std::string(Game::ToString(info.param.target));
                         });

TEST_F(SessionEndTest, WithoutASessionLengthNothingEnds) {
  GameSceneWorld w(SessionRun(0));
  Session::AddSeconds(2 * kSessionSeconds);
  EXPECT_FALSE(Session::Reached());
  ASSERT_TRUE(w.SwitchTo(Scenes::Map));
  w.Tap("MapCanvas/Points/Point1");
  EXPECT_TRUE(w.WaitForScene(Scenes::Game1, 5));
}

// A parent extends the session while the goodbye is shown: Brumo finishes
// his line, the scene goes home by itself, and play opens again.
TEST_F(SessionEndTest, AnExtensionLeadsHomeAfterTheLineAndPlayOpensAgain) {
  GameSceneWorld w(SessionRun(kMinutes, {Scenes::Game1, Scenes::Game2}));
  SessionLeft(0);
  Game::SceneLoader::SwitchToScene(Scenes::Map);
  ASSERT_TRUE(w.WaitForScene(Scenes::Goodbye, 5));
  ASSERT_TRUE(w.StepUntil(
      [] {
        auto* m = GameSceneWorld::Find("Goodbye Manager");
        return m && m->GetComponent<Game::Parent::GoodbyeManager>()->said();
      },
      3));
  Session::Extend();
  // Not in the middle of the line.
  w.Step();
  EXPECT_TRUE(w.Settled(Scenes::Goodbye));
  ASSERT_TRUE(w.WaitForScene(Scenes::MainMenu, GameSceneWorld::kLineSeconds + 3));
  ASSERT_FALSE(w.spoken().empty());
  EXPECT_EQ(w.spoken().back(), kGoodbyeLine);
  w.Tap("Menu Canvas/PlayButton");
  EXPECT_TRUE(w.WaitForScene(Scenes::Map, 5));
  w.Tap("MapCanvas/Points/Point3");
  EXPECT_TRUE(w.WaitForScene(Scenes::Game3, 5));
}

// The whole way, as a family meets it: a parent sets the length behind the
// gate, the child plays until it is reached and gets the goodbye after the
// level, play stays closed, and the parent lets play go on from the page.
TEST_F(SessionEndTest, APageSetLengthIsMetByAChildAndLiftedByTheParent) {
  GameSceneWorld w(SessionRun(0, {Scenes::Game1, Scenes::Game2}));
  testing_support::OpenPageFromMenu(w);
  testing_support::TapOnPage(w, "Session", "Choice10");
  ASSERT_EQ(ParentRecords::SessionMinutes(), kMinutes);
  w.Tap("ParentPage/SafeArea/Header/Close");
  w.Step(2);

  // The child plays; the length is reached while level 3's helpers work.
  w.Tap("Menu Canvas/PlayButton");
  ASSERT_TRUE(w.WaitForMap(5));
  w.Tap("MapCanvas/Points/Point3");
  ASSERT_TRUE(w.WaitForScene(Scenes::Game3, 5));
  SessionLeft(2);
  ASSERT_TRUE(w.WaitForScene(Scenes::Goodbye, 90));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game3));

  // Home, and play leads back.
  w.Tap("Interface/SafeArea/HomeButton");
  ASSERT_TRUE(w.WaitForScene(Scenes::MainMenu, 5));
  w.Tap("Menu Canvas/PlayButton");
  ASSERT_TRUE(w.WaitForScene(Scenes::Goodbye, 5));
  w.PressBack();
  ASSERT_TRUE(w.WaitForScene(Scenes::MainMenu, 5));

  // The parent lets play go on; the next level opens.
  testing_support::OpenPageFromMenu(w);
  testing_support::TapOnPage(w, "ExtendSession", "Button");
  EXPECT_FALSE(Session::Reached());
  w.Tap("ParentPage/SafeArea/Header/Close");
  w.Step(2);
  w.Tap("Menu Canvas/PlayButton");
  ASSERT_TRUE(w.WaitForMap(5));
  // Its point lights up once the new way is drawn.
  ASSERT_TRUE(w.StepUntil(
      [] {
        return GameSceneWorld::Find("MapCanvas/Points/Point4")
            ->GetComponent<platform::Button>()
            ->interactable();
      },
      10));
  w.Tap("MapCanvas/Points/Point4");
  ASSERT_TRUE(w.WaitForScene(Scenes::Game4, 5));
}

// Opened without a session that is over (from the developer's scene list),
// the goodbye stays where it is.
TEST_F(SessionEndTest, AGoodbyeWithoutASessionOverStays) {
  GameSceneWorld w(SessionRun(kMinutes));
  ASSERT_TRUE(w.SwitchTo(Scenes::Goodbye));
  w.StepSeconds(kGoodbyeSaid + 2);
  EXPECT_TRUE(w.Settled(Scenes::Goodbye));
  EXPECT_EQ(w.spoken(), std::vector<std::string>{kGoodbyeLine});
}

}  // namespace
