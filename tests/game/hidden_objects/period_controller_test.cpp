/*
 * Checks a repeating idle timer that is off at first, is toggled by SwitchEnabled and starts its
 * count again on Reset or when switched on.
 */
#include "game/hidden_objects/period_controller.h"

#include <gtest/gtest.h>

#include "platform/object/game_object.h"
#include "tests/common/world.h"

namespace {

using Game::PeriodController;

struct PeriodFixture : ::testing::Test {
  testing_support::World w;
  PeriodController* timer = nullptr;
  int fired = 0;

  void SetUp() override {
    timer = &platform::GameObject::Create("hints").AddComponent<PeriodController>();
    timer->period(1);
    timer->OnPeriondEnd += [this] { ++fired; };
  }
};

TEST_F(PeriodFixture, StartsAsSetInTheSceneAndFiresOncePerIdlePeriod) {
  w.StepSeconds(3);
  EXPECT_EQ(fired, 0);  // off until switched on
  timer->SwitchEnabled();
  EXPECT_TRUE(timer->IsEnabled());
  // With a period of 1 s, 3.5 s hold three full periods.
  w.StepSeconds(3.5f);
  EXPECT_EQ(fired, 3);
}

TEST_F(PeriodFixture, ResetPostponesAndSwitchingOffStops) {
  timer->SwitchEnabled();
  // Five rounds of 0.8 s make 4 s in all, but no stretch without a reset reaches the period of 1
  // s.
  for (int i = 0; i < 5; ++i) {
    w.StepSeconds(0.8f);
    timer->Reset();
  }
  EXPECT_EQ(fired, 0);
  w.StepSeconds(1.2f);
  EXPECT_EQ(fired, 1);
  timer->SwitchEnabled();
  EXPECT_FALSE(timer->IsEnabled());
  w.StepSeconds(3);
  EXPECT_EQ(fired, 1);
}

TEST_F(PeriodFixture, SwitchingOnRestartsTheCount) {
  w.StepSeconds(5);
  timer->SwitchEnabled();
  w.StepSeconds(0.5f);
  EXPECT_EQ(fired, 0);  // the five idle seconds before do not count
  w.StepSeconds(0.7f);
  EXPECT_EQ(fired, 1);
}

}  // namespace
