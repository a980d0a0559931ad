// The clock of a static level: the face fills and the hand turns once over
// the time with the ticking loop; the end callback runs only when the time
// is up, never after Stop or a restart.
#include "game/hidden_objects/ui_timer.h"

#include <gtest/gtest.h>

#include "audio/audio_controller.h"
#include "tests/game/hidden_objects/ui_manager_world.h"

namespace {

using Game::UITimer;
using Kelto::Audio::AudioController;
using Kelto::Audio::StreamGroup;
using testing_support::HOUIWorld;

// Runs the level clock in stepped time and watches its three outputs together: the filled face,
// the hand and the looping tick, which Ticking looks up by clip name. Each test counts calls of
// the end callback to show that it comes once at the end, and not at all after a stop, a restart
// or the destruction of the timer.
bool Ticking() {
  return AudioController::IsSoundPlaying("clock", StreamGroup::FX);
}

class UITimerTest : public ::testing::Test {
 protected:
  HOUIWorld w;
  UITimer& timer = *HOUIWorld::BuildInterface().GetTimer();
  int ends = 0;
};

TEST_F(UITimerTest, TheFaceFillsAndTheHandTurnsOnceWhileTheClockTicks) {
  timer.StartTimer(4.0f, [&] { ++ends; });
  w.Step();
  EXPECT_TRUE(Ticking());
  w.StepSeconds(2.0f);
  EXPECT_NEAR(timer._fillArea->fillAmount(), 0.5f, 0.02f);
  // Half of 4 seconds is half a turn. The raw angle is read because it keeps its sign and can
  // reach -360, where a normalised angle would wrap to 0.
  EXPECT_NEAR(timer._arrow->rawLocalEulerAngles().z, -180.0f, 4.0f);
  EXPECT_EQ(ends, 0);
  w.StepSeconds(2.1f);
  EXPECT_EQ(ends, 1);
  EXPECT_FLOAT_EQ(timer._fillArea->fillAmount(), 1.0f);
  EXPECT_NEAR(timer._arrow->rawLocalEulerAngles().z, -360.0f, 0.01f);
  EXPECT_FALSE(timer.IsRunning());
  // Runs on past the end to catch a second call.
  w.StepSeconds(1.0f);
  EXPECT_EQ(ends, 1);
}

TEST_F(UITimerTest, StopBeforeTheEndSilencesTheClockAndSkipsTheCallback) {
  timer.StartTimer(3.0f, [&] { ++ends; });
  w.StepSeconds(1.0f);
  ASSERT_TRUE(Ticking());
  const float fill = timer._fillArea->fillAmount();
  timer.Stop();
  w.Step();
  EXPECT_FALSE(Ticking());
  w.StepSeconds(3.0f);
  EXPECT_EQ(ends, 0);
  EXPECT_FLOAT_EQ(timer._fillArea->fillAmount(), fill);
}

TEST_F(UITimerTest, StartingAgainReplacesTheRunningTimer) {
  int first = 0;
  timer.StartTimer(2.0f, [&] { ++first; });
  w.StepSeconds(1.0f);
  timer.StartTimer(2.0f, [&] { ++ends; });
  // 2.5 seconds after the first start, the first timer's 2 seconds are over, but the second has
  // run only 1.5.
  w.StepSeconds(1.5f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(Ticking());
  // Brings the second timer to 2.1 of its 2 seconds.
  w.StepSeconds(0.6f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(ends, 1);
}

TEST_F(UITimerTest, ATimerDestroyedWhileRunningLeavesNoTicking) {
  timer.StartTimer(5.0f, [&] { ++ends; });
  w.StepSeconds(1.0f);
  ASSERT_TRUE(Ticking());
  platform::Destroy(&timer.gameObject());
  w.Step(2);
  EXPECT_FALSE(Ticking());
  w.StepSeconds(5.0f);
  EXPECT_EQ(ends, 0);
}

}  // namespace
