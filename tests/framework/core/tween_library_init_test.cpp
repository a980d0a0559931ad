/*
 * Checks how a global pause reaches running tweens. OnPause(true) pauses those that are playing
 * and remembers them in an optional list; OnPause(false) resumes the remembered ones and drops the
 * list, so a tween that the game paused itself stays paused. The handler is called directly first,
 * then through the pause manager's event.
 */
#include "core/tween_library_init.h"

#include <gtest/gtest.h>

#include "core/pause_manager.h"
#include "platform/tween/tween_manager.h"
#include "tests/framework/common/framework_world.h"

namespace {

using Kelto::TweenLibraryInit;
using testing_support::FrameworkWorld;
using testing_support::Settled;

TEST(TweenPause, TweensPausedBeforeStayPausedAfterResume) {
  FrameworkWorld w(Settled());
  float a = 0, b = 0;
  auto& tweens = platform::TweenManager::Get();
  platform::Tween ta = tweens.To(&a, 1, 1);
  platform::Tween tb = tweens.To(&b, 1, 1);
  tb.Pause();  // by game code
  TweenLibraryInit::OnPause(true);
  EXPECT_FALSE(ta.IsPlaying());
  ASSERT_TRUE(TweenLibraryInit::pausedByUs().has_value());
  // Two tweens are paused by now, but tb was paused beforehand, so the list holds ta alone.
  EXPECT_EQ(TweenLibraryInit::pausedByUs()->size(), 1u);
  TweenLibraryInit::OnPause(false);
  EXPECT_TRUE(ta.IsPlaying());
  EXPECT_FALSE(tb.IsPlaying());
  EXPECT_FALSE(TweenLibraryInit::pausedByUs().has_value());
}

TEST(TweenPause, ResumeWithoutPauseAndPauseWithNothingToPauseDoNothing) {
  FrameworkWorld w(Settled());
  float a = 0;
  platform::Tween t = platform::TweenManager::Get().To(&a, 1, 1);
  t.Pause();
  TweenLibraryInit::OnPause(false);
  EXPECT_FALSE(t.IsPlaying());
  TweenLibraryInit::OnPause(true);  // nothing newly paused: no list
  EXPECT_FALSE(TweenLibraryInit::pausedByUs().has_value());
}

TEST(TweenPause, StartUpSubscribesToThePauseManager) {
  FrameworkWorld w(Settled());
  float a = 0;
  platform::Tween t = platform::TweenManager::Get().To(&a, 1, 1);
  // Nothing in this test subscribes the tween handler, so a reaction proves that starting the
  // world did.
  Kelto::PauseManager::OnPause().Invoke(true);
  EXPECT_FALSE(t.IsPlaying());
  Kelto::PauseManager::OnPause().Invoke(false);
  EXPECT_TRUE(t.IsPlaying());
}

}  // namespace
