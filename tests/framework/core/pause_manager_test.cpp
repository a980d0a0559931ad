/*
 * Drives the global pause state through simulated background and foreground changes and through
 * direct calls, then checks that the pause flag, the game time scale and the raised events agree.
 * The fixture records the events in order, so comparing the whole sequence catches a duplicate as
 * well as a missing one. After a change of the application state the world is stepped once before
 * any result is read. The last test covers the agent that republishes application events.
 */
#include "core/pause_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/application_event_agent.h"
#include "platform/device/device.h"
#include "platform/loop/time.h"
#include "tests/framework/core/lifecycle_fixture.h"

namespace {

using Kelto::PauseManager;
using platform::Device;
using platform::Time;

class PauseManagerTest : public testing_support::LifecycleTest {
 protected:
  PauseManagerTest() {
    PauseManager::StaticAwake();
    PauseManager::OnPause() += [this](bool p) { events.push_back(p); };
  }
  void Background(bool paused) {
    Device::SetApplicationPaused(paused);
    world.Step();
  }
  std::vector<bool> events;
};

TEST_F(PauseManagerTest, FollowsTheApplicationToTheBackgroundAndBack) {
  Background(true);
  EXPECT_TRUE(PauseManager::IsPaused());
  EXPECT_EQ(Time::timeScale(), 0.0f);
  Background(false);
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

TEST_F(PauseManagerTest, APauseChosenByThePlayerSurvivesTheForeground) {
  // A pause set by this call leaves allowAppPause false, so the return to the foreground does not
  // lift it. The background change finds the game already paused, hence a single true in the
  // events.
  PauseManager::SetPause(true);
  Background(true);
  Background(false);
  EXPECT_TRUE(PauseManager::IsPaused());
  EXPECT_FALSE(PauseManager::allowAppPause);
  EXPECT_EQ(events, (std::vector<bool>{true}));
}

TEST_F(PauseManagerTest, AVisibleFullScreenAdvertisementKeepsThePauseState) {
  Kelto::SceneManagement::AdsLink::SetFullscreenVisible(true);
  Background(true);
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_TRUE(events.empty());
}

TEST_F(PauseManagerTest, ResumingWhileNotPausedRaisesNothingButUnlocksTheAutomaticPause) {
  // Starts from the locked state. SetPause(false) on a running game changes no pause state and so
  // raises no event, yet it sets allowAppPause again, which the background change below relies on.
  PauseManager::allowAppPause = false;
  PauseManager::SetPause(false);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(PauseManager::allowAppPause);
  Background(true);
  EXPECT_TRUE(PauseManager::IsPaused());
}

TEST_F(PauseManagerTest, GameTimeStaysStoppedWhilePausedAndToggleResumes) {
  PauseManager::TogglePause();
  Time::timeScale(1);  // someone tries to restart game time
  // The check needs a frame first, so that the paused state can force the 1 back to 0.
  world.Step();
  EXPECT_EQ(Time::timeScale(), 0.0f);
  PauseManager::TogglePause();
  world.Step(3);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

TEST_F(PauseManagerTest, TheAudioHookFollowsEveryChange) {
  std::vector<bool> audio;
  PauseManager::SetAudioPauseHook([&](bool p) { audio.push_back(p); });
  PauseManager::SetPause(true);
  PauseManager::SetPause(true);
  PauseManager::SetPause(false);
  EXPECT_EQ(audio, (std::vector<bool>{true, false}));
  // The hook holds a reference to the local vector, so it must be detached before the vector goes
  // out of scope.
  PauseManager::SetAudioPauseHook(nullptr);
}

TEST(ApplicationEventAgentTest, RepublishesPauseFocusAndQuitOnce) {
  testing_support::FrameworkWorld world;
  std::vector<std::string> seen;
  Kelto::ApplicationEventAgent::OnPause() +=
      [&](bool p) { seen.push_back(p ? "pause" : "resume"); };
  Kelto::ApplicationEventAgent::OnFocus() += [&](bool f) { seen.push_back(f ? "focus" : "blur"); };
  Kelto::ApplicationEventAgent::OnQuit() += [&] { seen.push_back("quit"); };
  ASSERT_NE(Kelto::ApplicationEventAgent::Instance(), nullptr);
  Device::SetApplicationPaused(true);
  Device::SetApplicationFocused(false);
  Device::SetApplicationPaused(false);
  world.engine().Quit();
  world.engine().Quit();
  EXPECT_EQ(seen, (std::vector<std::string>{"pause", "blur", "resume", "quit"}));
  // These events are static and their handlers refer to the local list, so they are emptied before
  // the test returns.
  Kelto::ApplicationEventAgent::applicationPause.Clear();
  Kelto::ApplicationEventAgent::applicationFocus.Clear();
  Kelto::ApplicationEventAgent::applicationQuit.Clear();
}

}  // namespace
