// Play time as the parent page reads it: counted while a child plays, not
// in the menu, the goodbye, the background or the pause, and on disk within
// the save period when the process is killed.
#include "game/parent/play_clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/pause_manager.h"
#include "game/hidden_objects/ho_manager.h"
#include "game/parent/parent_records.h"
#include "game/parent/session_end.h"
#include "game/progress/map_additional.h"
#include "platform/device/device.h"
#include "platform/prefs/prefs_store.h"
#include "tests/game/minigames/games/game_scene_world.h"

namespace {

using Game::Scenes;
using Game::Parent::ParentRecords;
using Game::Parent::PlayClock;
using Game::Parent::Session;
using testing_support::GameSceneWorld;

constexpr float kFrame = 1.0f / 60.0f;
// Played before the "kill": several save periods and a part of one.
constexpr float kPlayed = 95;

void RestoreState() {
  // A room visited leaves the map to open its panel on the next visit.
  Game::MapAdditional::LastScene = Scenes::None;
  Game::HOManager::takeFromScroll = false;
  Game::HOManager::levelId = 0;
  platform::Device::SetApplicationPaused(false);
  platform::Device::SetApplicationFocused(true);
  Kelto::PauseManager::Reset();
}

class PlayClockTest : public ::testing::Test {
 protected:
  PlayClockTest() : w([] { Game::Parent::RegisterSessionEnd(); }) {
    Session::Extend();
    EXPECT_FLOAT_EQ(ParentRecords::PlaySecondsTotal(), 0) << "the menu is not play";
  }
  ~PlayClockTest() override {
    w.Shutdown();
    RestoreState();
    Session::Extend();
  }

  // In a scrolling hidden-object room, which waits for its finds as long as
  // it takes: play that goes on without a change of scene.
  void PlayInARoom() {
    Game::HOManager::takeFromScroll = true;
    Game::HOManager::levelId = 1;
    ASSERT_TRUE(w.SwitchTo(Scenes::HOGame));
  }
  // What a second process reading the file finds: the state of the last save.
  float OnDisk() const {
    platform::PrefsStore disk;
    EXPECT_TRUE(disk.Open(w.prefsPath()));
    return disk.GetFloat("parent_play_total");
  }

  GameSceneWorld w;
};

TEST_F(PlayClockTest, AKillLosesLessThanTheSavePeriod) {
  PlayInARoom();
  const float before = ParentRecords::PlaySecondsTotal();
  const float session = Session::Seconds();
  w.StepSeconds(kPlayed);
  const float truth = before + kPlayed;
  EXPECT_NEAR(ParentRecords::PlaySecondsTotal(), truth, 2 * kFrame);
  EXPECT_NEAR(ParentRecords::PlaySecondsToday(ParentRecords::Today()), truth, 2 * kFrame);
  EXPECT_NEAR(Session::Seconds() - session, kPlayed, 2 * kFrame);
  // No final save: the file holds what the clock saved on its own.
  const float saved = OnDisk();
  EXPECT_LE(saved, truth + kFrame);
  EXPECT_GE(saved, truth - PlayClock::kSaveSeconds - kFrame);
  EXPECT_GT(saved, truth - 30);
}

TEST_F(PlayClockTest, GoingToTheBackgroundSavesAtOnce) {
  PlayInARoom();
  w.StepSeconds(PlayClock::kSaveSeconds / 2);
  const float truth = ParentRecords::PlaySecondsTotal();
  platform::Device::SetApplicationPaused(true);
  EXPECT_NEAR(OnDisk(), truth, kFrame);
}

// Time that is not play, each after some play on the map.
struct IdleCase {
  const char* name;
  std::function<void(GameSceneWorld&)> enter;
};
void PrintTo(const IdleCase& c, std::ostream* os) {
  *os << c.name;
}

class PlayClockIdle : public PlayClockTest, public testing::WithParamInterface<IdleCase> {};

TEST_P(PlayClockIdle, IsNotCounted) {
  PlayInARoom();
  GetParam().enter(w);
  const float before = ParentRecords::PlaySecondsTotal();
  const float session = Session::Seconds();
  w.StepSeconds(10);
  EXPECT_FLOAT_EQ(ParentRecords::PlaySecondsTotal(), before);
  EXPECT_FLOAT_EQ(Session::Seconds(), session);
}

const IdleCase kIdle[] = {
    {"InTheBackground", [](GameSceneWorld&) { platform::Device::SetApplicationPaused(true); }},
    {"WithoutFocus", [](GameSceneWorld&) { platform::Device::SetApplicationFocused(false); }},
    {"GamePaused", [](GameSceneWorld&) { Kelto::PauseManager::SetPause(true); }},
    {"InTheMenu", [](GameSceneWorld& w) { ASSERT_TRUE(w.SwitchTo(Scenes::MainMenu)); }},
    {"SayingGoodbye", [](GameSceneWorld& w) { ASSERT_TRUE(w.SwitchTo(Scenes::Goodbye)); }},
};
INSTANTIATE_TEST_SUITE_P(Cases, PlayClockIdle, testing::ValuesIn(kIdle),
                         [](const testing::TestParamInfo<IdleCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
