/*
 * Checks coroutines, delayed calls and smooth value changes by stepping a world and counting what
 * ran. CoroutineHandler has a persistent runner and one bound to the active scene, which is made
 * on first use and dies with its scene. Delayed calls and waits run on these runners, except that
 * an undelayed Invoke uses the next-frame queue. Starting a routine runs its first step at once,
 * so the expected counts include that step.
 */
#include "core/coroutine_handler.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/argument_error.h"
#include "core/delayed_call_handler.h"
#include "core/do_smooth_instruction.h"
#include "core/next_frame_call.h"
#include "platform/loop/time.h"
#include "tests/framework/common/framework_world.h"

namespace {

using Kelto::CoroutineExtensions;
using Kelto::CoroutineHandler;
using Kelto::DelayedCallHandler;
using platform::LogLevel;
using platform::Routine;
using testing_support::FrameworkWorld;
using testing_support::Settled;

// Started in "MainMenu": the scene loader's switch away from "InitScene"
// stays out of tests that change scenes themselves.
testing_support::FrameworkWorldOptions StartInMainMenu() {
  testing_support::FrameworkWorldOptions o;
  o.first_scene = "MainMenu";
  return o;
}

// Counts before it yields, so the count is 1 as soon as Start returns and grows by one per step.
// It never ends by itself, and the counter must outlive it.
Routine Ticker(int* ticks) {
  for (;;) {
    ++*ticks;
    co_yield nullptr;
  }
}

TEST(Runners, PersistentSurvivesSceneChangesSceneBoundEndsWithItsScene) {
  FrameworkWorld w(StartInMainMenu());
  int persistent = 0, bound = 0;
  auto p = CoroutineHandler::Start(Ticker(&persistent));
  auto b = CoroutineHandler::StartOnScene(Ticker(&bound));
  ASSERT_TRUE(p && b);
  ASSERT_TRUE(CoroutineHandler::ForThisScene);
  EXPECT_EQ(&CoroutineHandler::ForThisScene->gameObject().scene(), w.scenes().activeScene());
  w.Step(3);
  // One run inside Start plus three steps makes 4.
  EXPECT_EQ(persistent, 4);
  EXPECT_EQ(bound, 4);

  w.LoadScene("Map");
  EXPECT_FALSE(CoroutineHandler::ForThisScene);
  EXPECT_FALSE(CoroutineHandler::IsRunning(b));
  EXPECT_TRUE(CoroutineHandler::IsRunning(p));
  // Taken after the load, because loading can itself step frames; from here on the count must not
  // move.
  const int bound_after = bound;
  w.Step(3);
  EXPECT_EQ(bound, bound_after);

  // The next use makes a new runner in the then active scene.
  auto again = CoroutineHandler::StartOnScene(Ticker(&bound));
  ASSERT_TRUE(again);
  EXPECT_EQ(CoroutineHandler::ForThisScene->gameObject().scene().name(), "Map");
}

TEST(Runners, StopByHandleOrRoutineAndStopAllOnScene) {
  FrameworkWorld w(Settled());
  int a = 0, b = 0, c = 0;
  auto ha = CoroutineHandler::Start(Ticker(&a));
  auto routine = std::make_unique<Routine>(Ticker(&b));
  // The address is read before the move and serves as a key for Stop; the handler owns the routine
  // afterwards.
  const platform::IEnumerator* key = routine.get();
  CoroutineHandler::Start(std::move(routine), true);
  CoroutineHandler::StartOnScene(Ticker(&c));
  CoroutineHandler::Stop(ha);
  CoroutineHandler::Stop(key);
  CoroutineHandler::Stop(platform::RoutineHandle());  // none: ignored
  w.Step(2);
  // The two stopped routines ran just their first step inside Start, while the third ran that one
  // plus two steps, giving 3.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(c, 3);
  CoroutineHandler::StopAllOnScene();
  w.Step(2);
  EXPECT_EQ(c, 3);
}

TEST(WaitRoutine, CallsBackAfterTheInstructionAndRepeats) {
  FrameworkWorld w(Settled());
  int once = 0, repeated = 0;
  CoroutineHandler::Start(platform::WaitForSeconds(0.5f), [&] { ++once; });
  auto h = CoroutineHandler::Start(
      platform::Wait(std::make_shared<CoroutineHandler::WaitRealtime>(0.25f)), [&] { ++repeated; },
      false, true);
  w.StepSeconds(0.4f);
  EXPECT_EQ(once, 0);
  EXPECT_EQ(repeated, 1);
  // At 1.02 s in total the 0.25 s wait has ended four times, near 0.25, 0.5, 0.75 and 1.0 s. The
  // extra 0.02 s is slack for waits that end between two frames.
  w.StepSeconds(0.62f);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeated, 4);
  // A repeating wait has no end of its own, so it has to be stopped through its handle.
  CoroutineExtensions::Kill(h);
  w.StepSeconds(1);
  EXPECT_EQ(repeated, 4);
}

TEST(WaitRoutine, FailingCallbackIsLoggedAndRepeatingGoesOn) {
  FrameworkWorld w(Settled());
  int calls = 0;
  w.log().Clear();
  // The wait comes before the callback, so nothing is called inside Start and three steps give
  // three calls. Each exception is caught per call, which keeps the repetition alive and logs
  // three entries.
  CoroutineHandler::Start(
      platform::NextFrame{},
      [&] {
        ++calls;
        throw std::runtime_error("tick failed");
      },
      true, true);
  w.Step(3);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(w.log().Count(LogLevel::Exception, "CoroutineHandler std::runtime_error - tick failed"),
            3);
}

TEST(WaitRoutine, OnCompleteOfAnotherRoutine) {
  FrameworkWorld w(Settled());
  int ticks = 0;
  bool done = false;
  // The counter is passed as a parameter, not captured: the lambda object is gone after this
  // statement, while parameters are copied into the coroutine's frame. A capture would dangle at
  // the first resume.
  auto inner = CoroutineHandler::Start([](int* t) -> Routine {
    for (int i = 0; i < 3; ++i) {
      ++*t;
      co_yield nullptr;
    }
  }(&ticks));
  CoroutineExtensions::OnComplete(inner, [&] { done = true; });
  // The inner routine counts once in Start and once in each of these two steps, and is then still
  // waiting at its last yield. It ends when resumed again, so completion is seen within the next
  // two steps.
  w.Step(2);
  EXPECT_FALSE(done);
  w.Step(2);
  EXPECT_TRUE(done);
}

TEST(DelayedCalls, RealAndScaledTimeOnTheirRunners) {
  FrameworkWorld w(StartInMainMenu());
  int real = 0, scaled = 0, scene = 0;
  DelayedCallHandler::DelayedCall([&] { ++real; }, 0.5f);
  DelayedCallHandler::DelayedCallScaled([&] { ++scaled; }, 0.5f);
  DelayedCallHandler::DelayedCall([&] { ++scene; }, 0.5f, false);
  // Stopping game time separates the clocks: calls in real time still fire after 0.5 s, on either
  // runner, while the scaled call makes no progress.
  platform::Time::timeScale(0);
  w.StepSeconds(0.6f);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(scene, 1);
  EXPECT_EQ(scaled, 0);  // game time stands still
  platform::Time::timeScale(1);
  w.StepSeconds(0.6f);
  EXPECT_EQ(scaled, 1);

  auto h = DelayedCallHandler::DelayedCall([&] { ++real; }, 0.5f, false);
  // A stopped call must not fire, so the real counter stays at 1 to the end.
  DelayedCallHandler::StopDelayedCall(h);
  DelayedCallHandler::DelayedCall([&] { ++scene; }, 0.5f, false);
  w.LoadScene("Map");  // the scene-bound call dies with its scene
  w.StepSeconds(1);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(scene, 1);
}

TEST(DelayedCalls, InvokeBelowOneFrameGoesToTheNextFrameQueue) {
  FrameworkWorld w(Settled());
  int calls = 0;
  auto h = DelayedCallHandler::Invoke(
      nullptr, [&] { ++calls; }, 0);
  // A zero delay starts no coroutine, so the handle is empty and cannot be used to stop the call.
  EXPECT_FALSE(h);
  EXPECT_TRUE(Kelto::NextFrameCall::isPending());
  w.Step();
  EXPECT_EQ(calls, 1);

  auto later = DelayedCallHandler::Invoke(
      &w, [&] { ++calls; }, 0.5f, true);
  EXPECT_TRUE(later);
  w.StepSeconds(0.6f);
  EXPECT_EQ(calls, 2);

  auto rep = DelayedCallHandler::InvokeRepeating(
      nullptr, [&] { ++calls; }, 0.25f);
  // The first repeat comes after a full interval, not at once: calls near 0.25 and 0.5 s raise the
  // count from 2 to 4.
  w.StepSeconds(0.55f);
  EXPECT_EQ(calls, 4);
  CoroutineHandler::Stop(rep);
}

TEST(DelayedCalls, ArgumentErrorsReachTheCaller) {
  FrameworkWorld w(Settled());
  // Bad arguments throw straight out of the call, before anything is scheduled, unlike exceptions
  // in callbacks, which are logged. Zero and negative rates are refused with the same message.
  struct Case {
    std::function<void()> call;
    const char* param;
    const char* message;
  };
  const Case cases[] = {
      {[] { DelayedCallHandler::Invoke(nullptr, nullptr, 1); }, "callback",
       "Value cannot be null. (Parameter 'callback')"},
      {[] { DelayedCallHandler::InvokeRepeating(nullptr, nullptr, 1); }, "callback",
       "Value cannot be null. (Parameter 'callback')"},
      {[] {
         DelayedCallHandler::InvokeRepeating(
             nullptr, [] {}, 0);
       },
       "repeat_rate", "cannot be zero (Parameter 'repeat_rate')"},
      {[] {
         DelayedCallHandler::InvokeRepeating(
             nullptr, [] {}, -1);
       },
       "repeat_rate", "cannot be zero (Parameter 'repeat_rate')"},
  };
  for (const auto& c : cases) {
    try {
      c.call();
      // Reached only when the call did not throw; without it a missing check would pass unnoticed.
      ADD_FAILURE() << "no error for " << c.param;
    } catch (const Kelto::ArgumentError& e) {
      EXPECT_EQ(e.paramName(), c.param);
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(SmoothInstruction, DurationZeroReportsTheTargetOnceAndCompletes) {
  FrameworkWorld w(Settled());
  std::vector<float> values;
  int completed = 0;
  auto s = std::make_unique<Kelto::DoSmoothInstruction>(2.0f, 5.0f, 0.0f,
                                                        [&](float v) { values.push_back(v); });
  // Set before Start, because with no duration the routine finishes inside Start. The start value
  // 2 is not reported, just the target 5.
  s->OnComplete([&] { ++completed; });
  auto h = CoroutineHandler::Start(std::move(s));
  EXPECT_FALSE(h);  // ended in its first step
  EXPECT_EQ(values, std::vector<float>{5.0f});
  EXPECT_EQ(completed, 1);
}

TEST(SmoothInstruction, ConstantSpeedToTheTarget) {
  FrameworkWorld w(Settled());
  float last = 0;
  int steps = 0, completed = 0;
  auto s = std::make_unique<Kelto::DoSmoothInstruction>(0.0f, 1.0f, 0.5f, [&](float v) {
    EXPECT_GE(v, last);
    last = v;
    ++steps;
  });
  // Callbacks add up instead of replacing one another, so one completion raises the counter to 2.
  s->OnComplete([&] { ++completed; }).OnComplete([&] { ++completed; });
  CoroutineHandler::Start(std::move(s));
  w.StepSeconds(0.25f);
  // Half of the 0.5 s has passed, so half the distance is covered; the tolerance allows for the
  // frame at the edge.
  EXPECT_NEAR(last, 0.5f, 0.05f);
  w.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(last, 1.0f);
  EXPECT_EQ(completed, 2);
  EXPECT_NEAR(steps, 31, 2);
}

TEST(SmoothInstruction, LoopsRestartOrYoyo) {
  FrameworkWorld w(Settled());
  struct Case {
    int loops;
    bool yoyo;
    float end;
  };
  // The end value depends on the direction of the last pass: restarting twice ends at 1, there and
  // back ends at 0, and a third yoyo pass ends at 1 again.
  for (const Case c : {Case{2, false, 1.0f}, Case{2, true, 0.0f}, Case{3, true, 1.0f}}) {
    int completed = 0;
    float last = -1;
    platform::Vec3 vec;
    auto s = std::make_unique<Kelto::DoSmoothInstruction>(
        platform::Vec3{0, 0, 0}, platform::Vec3{1, 0, 0}, 0.1f, [&](platform::Vec3 v) {
          vec = v;
          last = v.x;
        });
    s->SetLoop(c.loops, c.yoyo).OnComplete([&] { ++completed; });
    // The field holds the passes left after the first one, so 2 loops give 1.
    EXPECT_EQ(s->loopCount, c.loops - 1);
    CoroutineHandler::Start(std::move(s));
    // Runs for 0.1 s per pass plus 0.2 s of slack, so 0.4 s for two loops.
    w.StepSeconds(0.1f * static_cast<float>(c.loops) + 0.2f);
    EXPECT_EQ(completed, 1) << c.loops << c.yoyo;
    EXPECT_FLOAT_EQ(last, c.end) << c.loops << c.yoyo;
  }
  // Endless yoyo keeps going; From() runs the other way.
  auto s = std::make_unique<Kelto::DoSmoothInstruction>(0.0f, 1.0f, 0.1f, nullptr);
  // From swaps current and target, here to 1 and 0, while startValue still reads 0. Plain numbers
  // are kept in the x component. A negative loop count means no end, so the routine is still
  // running after 2 s, about twenty passes.
  s->SetLoop(-1, true).From();
  EXPECT_FLOAT_EQ(s->current.x, 1.0f);
  EXPECT_FLOAT_EQ(s->target.x, 0.0f);
  EXPECT_FLOAT_EQ(s->startValue.x, 0.0f);
  auto h = CoroutineHandler::Start(std::move(s));
  w.StepSeconds(2);
  EXPECT_TRUE(CoroutineHandler::IsRunning(h));
}

}  // namespace
