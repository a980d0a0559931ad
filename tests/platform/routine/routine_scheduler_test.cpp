/*
 * Checks when the scheduler resumes coroutine routines, in which order, and what ends them.
 * Routines write "name@frame" lines into a shared journal, and the tests step the engine by hand
 * and compare the journal with the expected sequence. Start runs a routine up to its first wait,
 * so those entries carry the frame in which it was started, which is 0 before the first step.
 * Later entries follow from the kind of wait, the start order and the life of the owning
 * component.
 */
#include "platform/routine/routine_scheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/loop/engine.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene_manager.h"
#include "tests/common/log_capture.h"

namespace platform {
namespace {

using Journal = std::vector<std::string>;

// The frame number is read when the line is written, so an entry such as "tick@2" records what ran
// and in which frame.
void Note(Journal* j, const std::string& what) {
  j->push_back(what + "@" + std::to_string(Time::frameCount()));
}

// Journals the component phases around the routines phase.
struct PhaseProbe : Component {
  explicit PhaseProbe(Journal* j) : journal(j) {}
  void Update() override { Note(journal, "Update"); }
  void LateUpdate() override { Note(journal, "LateUpdate"); }
  Journal* journal;
};

// Never finishes by itself, so it ends only when stopped. The name is taken by value because the
// coroutine keeps its parameters across waits; the journal is a plain pointer and must outlive the
// routine.
Routine Ticker(Journal* j, std::string name) {
  for (;;) {
    Note(j, name);
    co_yield nullptr;
  }
}

Routine WaitThenNote(Wait wait, Journal* j, std::string name) {
  co_yield wait;
  Note(j, name);
}

// Notes its name the given number of frames after it was started: 3 waits begun in frame 0 end in
// frame 3. With zero frames it would note at once.
Routine Frames(Journal* j, std::string name, int frames) {
  for (int i = 0; i < frames; ++i) co_yield NextFrame{};
  Note(j, name);
}

// The classic hand-written form: a counter that waits one frame per step.
class CountDown : public IEnumerator {
 public:
  CountDown(int steps, Journal* j) : left_(steps), journal_(j) {}
  // The number is noted before it is lowered, so 3 steps give count3, count2, count1, and the
  // fourth call returns false. Each true result costs a frame.
  bool MoveNext() override {
    if (left_ == 0) return false;
    Note(journal_, "count" + std::to_string(left_--));
    return true;
  }
  // Returns a reference, so the wait has to be a member that lives as long as the enumerator.
  const Wait& Current() const override { return wait_; }

 private:
  int left_;
  Journal* journal_;
  Wait wait_ = NextFrame{};
};

class RoutineTest : public ::testing::Test {
 protected:
  Journal journal;  // outlives the engine
  Engine engine;
  // Declared after the engine, so it is built when the engine exists and destroyed before the
  // engine goes.
  RoutineScheduler scheduler;
  GameObject& object = GameObject::Create("owner");
  Component& owner = object.AddComponent<Component>();

  RoutineHandle StartTicker(const std::string& name) {
    return scheduler.Start(owner, Ticker(&journal, name));
  }
  int Count(const std::string& prefix) const {
    int n = 0;
    // The line must begin with the prefix followed directly by "@", so a longer name with the same
    // beginning is not counted.
    for (const auto& line : journal) n += line.rfind(prefix + "@", 0) == 0;
    return n;
  }
};

TEST_F(RoutineTest, NextFrameAndEndOfFrameResumeAroundTheComponentPhases) {
  object.AddComponent<PhaseProbe>(&journal);
  // The journal is passed as a parameter and not captured: the lambda object dies at the end of
  // this statement, while the coroutine goes on and keeps only its parameters.
  scheduler.Start(owner, [](Journal* j) -> Routine {
    Note(j, "first");
    co_yield nullptr;
    Note(j, "next");
    co_yield WaitForEndOfFrame();
    Note(j, "end");
    co_yield WaitForEndOfFrame();
    Note(j, "end again");
  }(&journal));
  engine.StepFrames(2);
  // The routine phase lies between Update and LateUpdate. A second end-of-frame wait, yielded
  // while the end of frame 1 is running, resumes at the end of frame 2 and not in the same phase
  // again.
  EXPECT_EQ(journal, (Journal{"first@0", "Update@1", "next@1", "LateUpdate@1", "end@1", "Update@2",
                              "LateUpdate@2", "end again@2"}));
}

TEST_F(RoutineTest, StartRunsTheFirstStepAtOnceAndAFrameWaitSkipsTheCurrentFrame) {
  struct Starter : Component {
    Journal* journal = nullptr;
    void Update() override {
      if (Time::frameCount() == 1) {
        // Started from inside Update in frame 1, ahead of that frame's routine phase. The first
        // step runs before Start returns, and the wait skips the phase still to come, so the next
        // tick falls in frame 2.
        RoutineScheduler::Get().Start(*this, Ticker(journal, "tick"));
        Note(journal, "started");
      }
    }
  };
  object.AddComponent<Starter>().journal = &journal;
  engine.StepFrames(3);
  EXPECT_EQ(journal, (Journal{"tick@1", "started@1", "tick@2", "tick@3"}));
}

// One row of the wait table. At 60 frames per second a wait of 0.5 seconds takes 30 frames, or 60
// when a scaled wait runs at half speed.
struct TimedCase {
  const char* name;
  float time_scale;
  Wait wait;
  int64_t frame;  // resume frame at 60 frames per second; -1: not within 300 frames
};

void PrintTo(const TimedCase& c, std::ostream* os) {
  *os << c.name;
}

class TimedWaitTest : public RoutineTest, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(TimedWaitTest, ResumesWhenItsClockReachesTheWakeTime) {
  const TimedCase& c = GetParam();
  Time::timeScale(c.time_scale);
  RoutineHandle h = scheduler.Start(owner, WaitThenNote(c.wait, &journal, "woke"));
  // The bound keeps a wait that never ends from hanging the test; the loop stops early once the
  // routine has noted its wake-up.
  for (int i = 0; i < 300 && journal.empty(); ++i) engine.Step();
  if (c.frame < 0) {
    EXPECT_TRUE(journal.empty());
    // A scaled wait at time scale zero is suspended, not dropped: the routine still counts as
    // running.
    EXPECT_TRUE(scheduler.IsRunning(h));
  } else {
    EXPECT_EQ(journal, Journal{"woke@" + std::to_string(c.frame)});
    EXPECT_FALSE(scheduler.IsRunning(h));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Waits, TimedWaitTest,
    ::testing::Values(TimedCase{"Scaled", 1.0f, WaitForSeconds(0.5f), 30},
                      TimedCase{"ScaledAtHalfSpeed", 0.5f, WaitForSeconds(0.5f), 60},
                      TimedCase{"ScaledStandsStillAtScaleZero", 0.0f, WaitForSeconds(0.5f), -1},
                      TimedCase{"RealtimeIgnoresScaleZero", 0.0f, WaitForSecondsRealtime(0.5f), 30},
                      TimedCase{"RealtimeIgnoresHalfSpeed", 0.5f, WaitForSecondsRealtime(0.5f), 30},
                      TimedCase{"ZeroSecondsIsNextFrame", 1.0f, WaitForSeconds(0), 1},
                      TimedCase{"NegativeSecondsIsNextFrame", 0.0f, WaitForSeconds(-2), 1},
                      TimedCase{"ZeroRealSecondsIsNextFrame", 1.0f, WaitForSecondsRealtime(0), 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, ScaledWaitResumesOnceTimeRunsAgain) {
  Time::timeScale(0);
  scheduler.Start(owner, WaitThenNote(WaitForSeconds(0.5f), &journal, "woke"));
  engine.StepFrames(100);
  EXPECT_TRUE(journal.empty());
  Time::timeScale(1);
  engine.StepFrames(30);
  // The 100 frames at scale zero add nothing to the wait, so the full 30 frames follow them: 100 +
  // 30 = 130.
  EXPECT_EQ(journal, Journal{"woke@130"});
}

TEST_F(RoutineTest, RoutinesWakingInOneFrameRunInStartOrder) {
  // A const integer with a constant initialiser can be read in the lambda below without being
  // captured.
  const int64_t at = 30;
  scheduler.Start(owner, WaitThenNote(WaitForSecondsRealtime(0.5f), &journal, "A"));
  scheduler.Start(owner,
                  WaitThenNote(WaitUntil([] { return Time::frameCount() >= at; }), &journal, "B"));
  scheduler.Start(owner, Frames(&journal, "C", at));
  engine.StepFrames(10);
  // Started later with an earlier-looking deadline on the same clock as A.
  scheduler.Start(owner, WaitThenNote(WaitForSeconds(20.0f / 60.0f), &journal, "D"));
  engine.StepFrames(25);
  EXPECT_EQ(journal, (Journal{"A@30", "B@30", "C@30", "D@30"}));
}

TEST_F(RoutineTest, NestedRoutineRunsToCompletionBeforeTheOuterResumes) {
  auto inner = [](Journal* j) -> Routine {
    Note(j, "inner 1");
    co_yield nullptr;
    Note(j, "inner 2");
    co_yield WaitForEndOfFrame();
    Note(j, "inner 3");
  };
  // The inner lambda is captured by value and read from this object after the routine has started,
  // so the outer lambda must be a named variable that outlives the routine.
  auto outer = [inner](Journal* j) -> Routine {
    Note(j, "outer 1");
    co_yield inner(j);
    Note(j, "outer 2");
    co_yield std::make_unique<CountDown>(1, j);
    Note(j, "outer 3");
  };
  RoutineHandle h = scheduler.Start(owner, outer(&journal));
  engine.StepFrames(3);
  // Finishing a nested routine costs no frame: "inner 3" and "outer 2" share frame 1. The
  // countdown notes in frame 1, waits one frame, and its end lets "outer 3" follow in frame 2.
  EXPECT_EQ(journal, (Journal{"outer 1@0", "inner 1@0", "inner 2@1", "inner 3@1", "outer 2@1",
                              "count1@1", "outer 3@2"}));
  EXPECT_FALSE(scheduler.IsRunning(h));
}

TEST_F(RoutineTest, NestedRoutineThatFinishesAtOnceCostsNoFrame) {
  auto empty = []() -> Routine { co_return; };
  scheduler.Start(owner, [empty](Journal* j) -> Routine {
    // Neither an empty routine nor a condition that is already true suspends the outer one, so it
    // finishes inside Start, still in frame 0.
    co_yield empty();
    co_yield WaitUntil([] { return true; });
    Note(j, "done");
  }(&journal));
  EXPECT_EQ(journal, Journal{"done@0"});
}

TEST_F(RoutineTest, WaitingOnAHandleResumesRightAfterThatRoutineEnds) {
  RoutineHandle worker = scheduler.Start(owner, Frames(&journal, "worker done", 3));
  scheduler.Start(owner, WaitThenNote(worker, &journal, "waiter"));
  // Started after the waiter, runs before it in the frame the worker ends.
  scheduler.Start(owner, Frames(&journal, "late", 3));
  engine.StepFrames(4);
  // Start order alone would put "late" before nothing but the end of the list; the point is that
  // the waiter resumes directly behind the worker, ahead of a routine that is due in the same
  // frame.
  EXPECT_EQ(journal, (Journal{"worker done@3", "waiter@3", "late@3"}));
}

TEST_F(RoutineTest, WaitingOnAStoppedOrStaleHandle) {
  RoutineHandle worker = StartTicker("tick");
  scheduler.Start(owner, WaitThenNote(worker, &journal, "after stop"));
  engine.Step();
  // Stopping a routine also releases whoever waits for it, but not from inside Stop: the waiter
  // goes on in the next step, frame 2.
  scheduler.Stop(worker);
  engine.Step();
  // Stale at the yield: continues in the same step.
  scheduler.Start(owner, WaitThenNote(worker, &journal, "stale"));
  EXPECT_EQ(journal, (Journal{"tick@0", "tick@1", "after stop@2", "stale@2"}));
}

TEST_F(RoutineTest, CustomWaitIsAskedAtOnceThenOncePerFrame) {
  bool open = false;
  int asked = 0;
  scheduler.Start(owner, WaitThenNote(WaitUntil([&] {
                                        ++asked;
                                        return open;
                                      }),
                                      &journal, "until"));
  scheduler.Start(owner, WaitThenNote(WaitWhile([&] { return !open; }), &journal, "while"));
  engine.StepFrames(4);
  // One question inside Start and one in each of the 4 frames make 5.
  EXPECT_EQ(asked, 5);
  open = true;
  engine.Step();
  // The condition opens between steps and is noticed when it is asked again in frame 5, for both
  // kinds of wait.
  EXPECT_EQ(journal, (Journal{"until@5", "while@5"}));
  EXPECT_EQ(scheduler.runningCount(), 0);
}

TEST_F(RoutineTest, AsyncSceneLoadResumesTheFrameAfterItCompletes) {
  engine.scenes().Register("Level", [](Scene&) {});
  auto op = engine.scenes().LoadSceneAsync("Level", LoadSceneMode::Additive);
  ASSERT_TRUE(op);
  int64_t done_frame = -1;
  // Records the frame in which the load completes, so the test does not depend on how many frames
  // loading takes.
  op->completed += [&done_frame](AsyncOperation&) { done_frame = Time::frameCount(); };
  scheduler.Start(owner, [](std::shared_ptr<AsyncOperation> load, Journal* j) -> Routine {
    co_yield load;
    Note(j, load->isDone() ? "loaded" : "not loaded");
    co_yield load;  // already done: no wait
    Note(j, "again");
  }(op, &journal));
  for (int i = 0; i < 20 && journal.empty(); ++i) engine.Step();
  ASSERT_GT(done_frame, 0);
  // The routine sees the finished load one frame after the callback. The second yield of the same
  // operation adds nothing, so both notes carry the same frame.
  const std::string frame = std::to_string(done_frame + 1);
  EXPECT_EQ(journal, (Journal{"loaded@" + frame, "again@" + frame}));
}

TEST_F(RoutineTest, AsyncLoadHeldBeforeActivationKeepsTheRoutineWaiting) {
  engine.scenes().Register("Level", [](Scene&) {});
  auto op = engine.scenes().LoadSceneAsync("Level", LoadSceneMode::Additive);
  op->allowSceneActivation(false);
  RoutineHandle h = scheduler.Start(owner, WaitThenNote(op, &journal, "loaded"));
  engine.StepFrames(20);
  // Twenty frames without activation leave the routine suspended but alive; once activation is
  // allowed, it has to wake within 5 steps.
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(scheduler.IsRunning(h));
  op->allowSceneActivation(true);
  for (int i = 0; i < 5 && journal.empty(); ++i) engine.Step();
  EXPECT_EQ(journal.size(), 1u);
}

// One way of ending an owner's routines. The action is a plain function pointer, so the lambdas in
// the table cannot capture and get everything they need as arguments.
struct StopCase {
  const char* name;
  // Returns the object to switch back on afterwards, if any.
  GameObject* (*act)(RoutineScheduler&, GameObject&, Component&);
  bool keeps_running;
};

void PrintTo(const StopCase& c, std::ostream* os) {
  *os << c.name;
}

class StopTest : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopTest, EndsTheRoutineAtOnceAndForGood) {
  const StopCase& c = GetParam();
  // The two routines cover both states a stop can meet: one resumes in every frame, the other
  // sleeps until frame 30. Each action runs after frame 1, well before the sleeper is due.
  RoutineHandle ticking = StartTicker("tick");
  RoutineHandle sleeping =
      scheduler.Start(owner, WaitThenNote(WaitForSeconds(0.5f), &journal, "woke"));
  engine.Step();
  GameObject* switch_back_on = c.act(scheduler, object, owner);
  // Careful: `object` and `owner` may be gone from here on.
  engine.Step();
  // Switching the object back on does not revive anything.
  if (switch_back_on) switch_back_on->SetActive(true);
  engine.StepFrames(60);
  if (c.keeps_running) {
    EXPECT_EQ(Count("tick"), 63);  // frame 0, then 62 frames
    EXPECT_EQ(Count("woke"), 1);
    EXPECT_TRUE(scheduler.IsRunning(ticking));
  } else {
    EXPECT_EQ(Count("woke"), 0);
    EXPECT_FALSE(scheduler.IsRunning(ticking));
    EXPECT_FALSE(scheduler.IsRunning(sleeping));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Owners, StopTest,
    ::testing::Values(StopCase{"StopAllOfOwner",
                               [](RoutineScheduler& s, GameObject&, Component& c) -> GameObject* {
                                 s.StopAll(c);
                                 return nullptr;
                               },
                               false},
                      StopCase{"ObjectDeactivated",
                               [](RoutineScheduler&, GameObject& o, Component&) -> GameObject* {
                                 o.SetActive(false);
                                 return &o;
                               },
                               false},
                      StopCase{"ParentDeactivated",
                               [](RoutineScheduler&, GameObject& o, Component&) -> GameObject* {
                                 GameObject& parent = GameObject::Create("parent");
                                 o.transform().SetParent(&parent.transform());
                                 parent.SetActive(false);
                                 return &parent;
                               },
                               false},
                      StopCase{"ObjectDestroyed",
                               [](RoutineScheduler&, GameObject& o, Component&) -> GameObject* {
                                 Destroy(&o);
                                 return nullptr;
                               },
                               false},
                      StopCase{"OwnerComponentDestroyed",
                               [](RoutineScheduler&, GameObject&, Component& c) -> GameObject* {
                                 Destroy(&c);
                                 return nullptr;
                               },
                               false},
                      StopCase{"OwnerComponentOnlyDisabled",
                               [](RoutineScheduler&, GameObject&, Component& c) -> GameObject* {
                                 c.enabled(false);
                                 return nullptr;
                               },
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, StopByHandleStopsThatRoutineOnly) {
  RoutineHandle a = StartTicker("a");
  RoutineHandle b = StartTicker("b");
  EXPECT_EQ(scheduler.runningCount(), 2);
  scheduler.Stop(a);
  engine.StepFrames(2);
  // The single entry is the first step, which ran inside Start; b has that one and two frames
  // more.
  EXPECT_EQ(Count("a"), 1);
  EXPECT_EQ(Count("b"), 3);
  EXPECT_FALSE(scheduler.IsRunning(a));
  EXPECT_TRUE(scheduler.IsRunning(b));
  EXPECT_EQ(scheduler.runningCount(), 1);
}

TEST_F(RoutineTest, StopAllSparesOtherOwnersOnTheSameObject) {
  Component& other = object.AddComponent<Component>();
  StartTicker("mine");
  RoutineHandle theirs = scheduler.Start(other, Ticker(&journal, "theirs"));
  // StopAll goes by owning component, so a second component on the same object keeps its routine.
  scheduler.StopAll(owner);
  engine.Step();
  EXPECT_EQ(Count("mine"), 1);
  EXPECT_EQ(Count("theirs"), 2);
  EXPECT_TRUE(scheduler.IsRunning(theirs));
}

TEST_F(RoutineTest, StaleHandleIsHarmless) {
  RoutineHandle old = StartTicker("old");
  scheduler.Stop(old);
  // Stopping twice must change nothing, and the same holds below once another routine has been
  // started.
  scheduler.Stop(old);
  // The new routine may take the old one's slot; the old handle does not name it.
  RoutineHandle fresh = StartTicker("fresh");
  scheduler.Stop(old);
  EXPECT_FALSE(scheduler.IsRunning(old));
  EXPECT_TRUE(scheduler.IsRunning(fresh));
  EXPECT_FALSE(old == fresh);
  // A default handle names no routine: Stop accepts it and IsRunning answers false.
  scheduler.Stop(RoutineHandle());
  EXPECT_FALSE(scheduler.IsRunning(RoutineHandle()));
  engine.Step();
  EXPECT_EQ(Count("fresh"), 2);
}

TEST_F(RoutineTest, RoutineStoppingItselfFinishesItsStepOnly) {
  RoutineHandle self;
  // The routine reads its handle in its second step, after Start has returned it.
  self = scheduler.Start(owner, [](RoutineHandle* me, Journal* j) -> Routine {
    co_yield nullptr;
    // A routine cannot be cut off in the middle of a step: the code up to the next yield still
    // runs, and that yield never returns.
    RoutineScheduler::Get().Stop(*me);
    Note(j, "rest of the step");
    co_yield nullptr;
    Note(j, "never");
  }(&self, &journal));
  engine.StepFrames(3);
  EXPECT_EQ(journal, Journal{"rest of the step@1"});
  EXPECT_FALSE(scheduler.IsRunning(self));
}

TEST_F(RoutineTest, StoppedSleepersInReusedSlotsNeverWakeTheNewRoutines) {
  std::vector<RoutineHandle> first;
  for (int i = 0; i < 200; ++i) {
    first.push_back(scheduler.Start(owner, WaitThenNote(WaitForSeconds(0.5f), &journal, "old")));
  }
  // Stopped while their wake times for frame 30 are still ahead. If such a wake time stayed tied
  // to a slot and not to its routine, it would wake a new routine 30 frames early.
  for (RoutineHandle h : first) scheduler.Stop(h);
  for (int i = 0; i < 200; ++i) {
    scheduler.Start(owner, WaitThenNote(WaitForSeconds(1.0f), &journal, "new"));
  }
  // The new waits last one second, which is 60 frames: nothing may wake in the first 59, and the
  // next step wakes all 200.
  engine.StepFrames(59);
  EXPECT_TRUE(journal.empty());
  engine.Step();
  EXPECT_EQ(Count("new"), 200);
  EXPECT_EQ(Count("old"), 0);
  EXPECT_EQ(scheduler.runningCount(), 0);
}

TEST_F(RoutineTest, ExceptionEndsOnlyTheFailingRoutine) {
  testing_support::LogCapture log;
  auto failing = [](Journal* j) -> Routine {
    Note(j, "fail 1");
    co_yield nullptr;
    throw std::runtime_error("broken step");
  };
  auto outer = [failing](Journal* j) -> Routine {
    co_yield failing(j);
    Note(j, "outer after failure");
  };
  RoutineHandle bad = scheduler.Start(owner, outer(&journal));
  RoutineHandle good = StartTicker("good");
  engine.StepFrames(2);
  // The failure in the nested routine ends the outer one too, so "outer after failure" is missing,
  // while the unrelated ticker runs on in the same frame and the next.
  EXPECT_EQ(journal, (Journal{"fail 1@0", "good@0", "good@1", "good@2"}));
  EXPECT_EQ(log.Count(LogLevel::Exception, "broken step"), 1);
  EXPECT_TRUE(log.Contains("Routine"));
  EXPECT_FALSE(scheduler.IsRunning(bad));
  EXPECT_TRUE(scheduler.IsRunning(good));
}

TEST_F(RoutineTest, ExceptionInTheFirstStepReturnsAnEmptyHandle) {
  testing_support::LogCapture log;
  RoutineHandle h = scheduler.Start(owner, []() -> Routine {
    throw std::runtime_error("at once");
    // Never reached, but its presence makes the lambda a coroutine. Without it the exception would
    // leave the lambda call itself before Start was entered.
    co_return;
  }());
  EXPECT_FALSE(h);
  EXPECT_EQ(log.Count(LogLevel::Exception, "at once"), 1);
}

TEST_F(RoutineTest, HandWrittenEnumerator) {
  RoutineHandle h = scheduler.Start(owner, std::make_unique<CountDown>(3, &journal));
  engine.StepFrames(3);
  // The third count falls in frame 2, and the routine ends in frame 3, when MoveNext returns
  // false.
  EXPECT_EQ(journal, (Journal{"count3@0", "count2@1", "count1@2"}));
  EXPECT_FALSE(scheduler.IsRunning(h));
  // An enumerator that is finished at its first step leaves nothing to name, so the handle is
  // empty; a null enumerator gives the same result.
  EXPECT_FALSE(scheduler.Start(owner, std::make_unique<CountDown>(0, &journal)));
  EXPECT_FALSE(scheduler.Start(owner, std::unique_ptr<IEnumerator>()));
}

TEST_F(RoutineTest, ResetIsRefusedByDefaultAndHarmlessOnCustomWaits) {
  CountDown count(1, &journal);
  // The message is compared as well as the type, so the default refusal's exact wording is part of
  // what is tested. Custom waits accept the call.
  try {
    count.Reset();
    FAIL() << "Reset did not throw";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Reset is not supported");
  }
  WaitUntil until([] { return true; });
  EXPECT_NO_THROW(until.Reset());
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefused) {
  testing_support::LogCapture log;
  object.SetActive(false);
  RoutineHandle h = StartTicker("tick");
  EXPECT_FALSE(h);
  // Calling the coroutine only creates it, and the refusal comes before its first step, so nothing
  // has been noted.
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(log.Count(LogLevel::Error, "owner"), 1);
}

}  // namespace
}  // namespace platform
