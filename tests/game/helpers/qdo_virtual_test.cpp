/*
 * Runs delayed calls and a path move on a queue of tweens that is reached through static
 * functions, not through the World. Time passes only when a test steps its World, so a callback
 * fires inside StepSeconds, or at once when KillTween is asked to complete it. Each test empties
 * the queue with KillAll before it ends, so that no tween is left holding references to its
 * locals.
 */
#include "game/helpers/qdo_virtual.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "tests/common/world.h"

namespace {

using Game::Helpers::QDOVirtual;

TEST(QDOVirtualTest, KillAllStopsEveryPendingCallOfTheScene) {
  testing_support::World w;
  // Start from an empty queue, because the size check below counts entries exactly.
  QDOVirtual::KillAll();
  int fired = 0;
  QDOVirtual::DelayedCall(0.1f, [&] { ++fired; });
  QDOVirtual::DelayedCall(0.5f, [&] { ++fired; });
  w.StepSeconds(0.2f);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(QDOVirtual::queue().size(), 2u);  // finished tweens stay until KillAll
  QDOVirtual::KillAll();
  EXPECT_TRUE(QDOVirtual::queue().empty());
  // This second carries the clock past the 0.5 s of the other call. The count staying at 1 shows
  // that KillAll dropped it without running it.
  w.StepSeconds(1);
  EXPECT_EQ(fired, 1);
}

TEST(QDOVirtualTest, DelayedCallIgnoresTimeScaleByDefault) {
  testing_support::World w;
  int real = 0, scaled = 0;
  QDOVirtual::DelayedCall(0.2f, [&] { ++real; });
  QDOVirtual::DelayedCall(
      0.2f, [&] { ++scaled; }, false);
  // At scale 0 scaled time stands still while the steps go on, so 0.3 s reaches only the call on
  // unscaled time. The scale is global and goes back to 1 before the checks.
  platform::Time::timeScale(0);
  w.StepSeconds(0.3f);
  platform::Time::timeScale(1);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(scaled, 0);
  QDOVirtual::KillAll();
}

TEST(QDOVirtualTest, KillTweenCompletesWhenAskedAndPathsMove) {
  testing_support::World w;
  int fired = 0;
  auto t = QDOVirtual::DelayedCall(1, [&] { ++fired; });
  QDOVirtual::KillTween(t, true);
  EXPECT_EQ(fired, 1);
  QDOVirtual::KillTween(t, true);  // no longer active: nothing
  EXPECT_EQ(fired, 1);

  platform::GameObject& o = platform::GameObject::Create("mover");
  const std::vector<platform::Vec3> path = {{1, 0, 0}, {1, 1, 0}};
  auto p = QDOVirtual::QDOPath(o.transform(), path, 0.5f);
  EXPECT_EQ(QDOVirtual::queue().back(), p);
  // The steps outlast the 0.5 s move. The path's y is 0 at its first point and 1 at its last, so y
  // = 1 means the end was reached.
  w.StepSeconds(0.6f);
  EXPECT_NEAR(o.transform().position().y, 1.0f, 1e-3f);
  QDOVirtual::KillAll();
}

}  // namespace
