/*
 * Advances an engine in fixed frames of 1/60 s and compares tweened values, callback counts and
 * handle states with results worked out by hand. Tweens created through Tweens or the transform
 * shortcuts are held by the TweenManager and move only when the engine steps, so a typical test
 * creates a tween, runs some frames (60 make a second) and reads the value. Calls such as
 * Complete, Goto, Restart and From act at once, without a frame. A Tween is only a handle and may
 * outlive what it refers to, which is why many tests end by asking IsActive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/loop/engine.h"
#include "platform/loop/time.h"
#include "platform/object/delegate.h"
#include "platform/object/game_object.h"
#include "platform/tween/tweens.h"

namespace platform {
namespace {

// Leaves room for the rounding that builds up when many steps of 1/60 s are added.
constexpr float kTol = 1e-4f;

class TweenTest : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse, so the engine exists for the
  // manager's whole life. Each test gets a new pair and starts without tweens.
  Engine engine;
  TweenManager tweens;

  // Frames of 1/60 s.
  void Frames(int n) { engine.StepFrames(n); }
  Transform& NewTransform(Vec3 position = {}) {
    Transform& t = GameObject::Create("mover").transform();
    t.position(position);
    return t;
  }
};

void ExpectVec(Vec3 actual, Vec3 expected, float tol = kTol) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

// --- easing ------------------------------------------------------------------

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Custom serves as the end of the range, so an ease added before it in the enum is covered here
  // without further changes.
  for (int e = 0; e < static_cast<int>(Ease::Custom); ++e) {
    SCOPED_TRACE(e);
    EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f);
  }
}

TEST(Ease, CurvesHaveTheirShape) {
  // The bounce row samples the first touch of the end value: 7.5625 * (1 / 2.75)^2 = 1.
  const struct {
    Ease ease;
    float t, expected;
  } cases[] = {{Ease::Linear, 0.3f, 0.3f},      {Ease::OutQuad, 0.5f, 0.75f},
               {Ease::InQuad, 0.5f, 0.25f},     {Ease::InOutQuad, 0.5f, 0.5f},
               {Ease::InCubic, 0.5f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f},
               {Ease::InOutSine, 0.5f, 0.5f},   {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
               {Ease::InOutElastic, 0.5f, 0.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-4f);
  }
  EXPECT_GT(EvaluateEase(Ease::OutBack, 0.7f), 1.0f);     // overshoots
  EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.1f), 1.0f);  // springs past the end
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  float v = 0;
  Tween t = Tweens::To(&v, 2.0f, 1.0f);
  Frames(30);
  EXPECT_NEAR(v, 1.5f, kTol);  // 2 * outQuad(0.5)
  EXPECT_TRUE(t.IsPlaying());
  Frames(30);
  EXPECT_FLOAT_EQ(v, 2.0f);
  // Auto-kill is on unless switched off, so the finished tween is released and its handle goes
  // inactive.
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CustomCurve) {
  float v = 0;
  Tweens::To(&v, 1.0f, 1.0f).SetEase([](float t) { return t * t * t; });
  Frames(30);
  // The function given to SetEase replaces the named curves: 0.5 cubed is 0.125.
  EXPECT_NEAR(v, 0.125f, kTol);
}

TEST_F(TweenTest, GetterSetterPairAndColor) {
  Color c = Color::Black();
  Color seen;
  // The getter and setter use different variables, so `c` stays black while the blended colour
  // arrives in `seen`. Alpha is 1 at both ends and must not dip in between.
  Tweens::To([&] { return c; }, [&](Color x) { seen = x; }, Color::White(), 1.0f)
      .SetEase(Ease::Linear);
  Frames(30);
  EXPECT_NEAR(seen.r, 0.5f, kTol);
  EXPECT_NEAR(seen.a, 1.0f, kTol);
}

// --- timing ------------------------------------------------------------------

TEST_F(TweenTest, DelayHoldsTheStartAndTheStartCallback) {
  float v = 5;
  int started = 0;
  Tween t =
      Tweens::To(&v, 6.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] { ++started; });
  // 0.25 s is still inside the delay, and Elapsed does not count the delay.
  Frames(15);
  EXPECT_EQ(v, 5.0f);
  EXPECT_EQ(started, 0);
  EXPECT_EQ(t.Elapsed(), 0.0f);
  // One second in total leaves 0.5 s after the delay: 5 + (6 - 5) * 0.5 = 5.5.
  Frames(45);
  EXPECT_NEAR(v, 5.5f, kTol);
  EXPECT_EQ(started, 1);
}

TEST_F(TweenTest, StartValueIsTakenWhenTheTweenStarts) {
  float v = 0;
  Tweens::To(&v, 10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
  v = 8;  // changed before the delay ends
  Frames(60);
  // Starting from 8, half of the way to 10 is 9. A start value read at creation would give 5.
  EXPECT_NEAR(v, 9.0f, kTol);
}

TEST_F(TweenTest, Loops) {
  const struct {
    LoopType type;
    int loops;
    float at_1_25s;
    // A quarter into the second loop, Restart gives 0.25, Yoyo runs back to 1 - 0.25 = 0.75, and
    // Incremental adds to the first loop's end, 1 + 0.25 = 1.25.
    float at_end;
  } cases[] = {{LoopType::Restart, 2, 0.25f, 1.0f},
               {LoopType::Yoyo, 2, 0.75f, 0.0f},
               {LoopType::Incremental, 2, 1.25f, 2.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    float v = 0;
    int steps = 0, completes = 0;
    Tween t = Tweens::To(&v, 1.0f, 1.0f)
                  .SetEase(Ease::Linear)
                  .SetLoops(c.loops, c.type)
                  .OnStepComplete([&] { ++steps; })
                  .OnComplete([&] { ++completes; });
    Frames(75);
    EXPECT_NEAR(v, c.at_1_25s, kTol);
    EXPECT_EQ(steps, 1);
    // This brings the time to 2 s, the end of both loops. The last loop fires OnStepComplete as
    // well as OnComplete, so the step count is 2.
    Frames(45);
    EXPECT_NEAR(v, c.at_end, kTol);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  float v = 0;
  int completes = 0, steps = 0;
  Tween t = Tweens::To(&v, 1.0f, 0.5f)
                .SetEase(Ease::Linear)
                .SetLoops(-1, LoopType::Yoyo)
                .OnStepComplete([&] { ++steps; })
                .OnComplete([&] { ++completes; });
  Frames(60 * 10 + 15);  // 20 loops and a half of the next (forward) one
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(steps, 20);
  EXPECT_NEAR(v, 0.5f, kTol);
  // Passing true includes the loops, and endless loops have no finite length.
  EXPECT_EQ(t.Duration(true), std::numeric_limits<float>::infinity());
}

TEST_F(TweenTest, IgnoreTimeScaleUsesUnscaledTime) {
  float scaled = 0, unscaled = 0;
  bool called = false;
  Tweens::To(&scaled, 1.0f, 1.0f);
  Tweens::To(&unscaled, 1.0f, 1.0f).SetUpdate(true);
  Tweens::DelayedCall(0.5f, [&] { called = true; });  // unscaled by default
  // A scale of 0 stops scaled time while the frames go on, so only the tween and the call on
  // unscaled time advance.
  Time::timeScale(0);
  Frames(60);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(unscaled, 1.0f);
  EXPECT_TRUE(called);
  // The scale is set through a static call, so it is put back to keep it from affecting later
  // tests.
  Time::timeScale(1);
}

TEST_F(TweenTest, ScaledDelayedCallWaitsForTheTimeScale) {
  bool called = false;
  // The trailing false ties the call to scaled time, unlike the default used in the test above.
  Tweens::DelayedCall(
      0.5f, [&] { called = true; }, false);
  Time::timeScale(0);
  Frames(60);
  EXPECT_FALSE(called);
  Time::timeScale(1);
  // 0.5 s is 30 frames; one more leaves room for rounding.
  Frames(31);
  EXPECT_TRUE(called);
}

// --- sequences ---------------------------------------------------------------

TEST_F(TweenTest, SequenceTimeline) {
  float a = 0, b = 0, c = 0, d = 0;
  std::vector<std::string> log;
  // Builds a callback that logs its label with the current frame number, so the log shows both
  // order and timing. `what` is copied as a pointer, which is fine for the string literals passed
  // in.
  auto at = [&](const char* what) {
    return [&log, what] {
      log.push_back(what + std::string("@") + std::to_string(Time::frameCount()));
    };
  };
  // Resulting timeline in seconds: a 0 to 1, b 1 to 2, c joined to b at 1 to 1.5, d inserted at
  // 0.5 to 1.5, a pause up to 2.5, then "end". Neither Insert nor InsertCallback moves the point
  // where the next Append goes.
  Sequence s = Tweens::Sequence();
  s.Append(Tweens::To(&a, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(at("a")))
      .Append(Tweens::To(&b, 1.0f, 1.0f).SetEase(Ease::Linear).OnStart(at("b")))
      .Join(Tweens::To(&c, 1.0f, 0.5f).SetEase(Ease::Linear).OnStart(at("c")))
      .Insert(0.5f, Tweens::To(&d, 1.0f, 1.0f).SetEase(Ease::Linear))
      .AppendInterval(0.5f)
      .AppendCallback(at("end"))
      .InsertCallback(0.25f, at("quarter"));
  s.OnComplete(at("done"));
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

  Frames(30);  // 0.5 s
  EXPECT_NEAR(a, 0.5f, kTol);
  EXPECT_EQ(b, 0.0f);
  // At 0.5 s the inserted tween is only just starting.
  EXPECT_NEAR(d, 0.0f, kTol);
  Frames(60);  // 1.5 s
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_NEAR(b, 0.5f, kTol);
  EXPECT_FLOAT_EQ(c, 1.0f);
  EXPECT_FLOAT_EQ(d, 1.0f);
  Frames(60);  // 2.5 s
  EXPECT_FLOAT_EQ(b, 1.0f);
  // At frame 60, a's completion comes before the starts of b and c, which begin at that same
  // moment. At frame 150 the callback at the end of the timeline runs before the sequence's own
  // OnComplete.
  EXPECT_EQ(
      log, (std::vector<std::string>{"quarter@15", "a@60", "b@60", "c@60", "end@150", "done@150"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, PrependIntervalShiftsTheTimeline) {
  float a = 0;
  Sequence s = Tweens::Sequence();
  // The interval goes in front and pushes the existing tween from 0-1 s to 1-2 s.
  s.Append(Tweens::To(&a, 1.0f, 1.0f).SetEase(Ease::Linear)).PrependInterval(1.0f);
  EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
  // One frame short of the shifted start.
  Frames(59);
  EXPECT_EQ(a, 0.0f);
  Frames(31);
  EXPECT_NEAR(a, 0.5f, kTol);
}

TEST_F(TweenTest, SequenceLoopsReplayTheirChildren) {
  Transform& t = NewTransform();
  int calls = 0, child_completes = 0;
  Sequence s = Tweens::Sequence();
  s.Append(ScaleTo(t, 2.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++child_completes; }))
      .Append(ScaleTo(t, 1.0f, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++calls; });
  s.SetLoops(3, LoopType::Restart);
  // 1.25 s is 0.25 s into the second loop, halfway through the first child, which scales from 1 to
  // 2: 1.5.
  Frames(75);  // a quarter into the second loop
  EXPECT_NEAR(t.localScale().x, 1.5f, kTol);
  Frames(105);
  EXPECT_EQ(calls, 3);
  // A child's OnComplete fires once in each of the three loops, not just in the last.
  EXPECT_EQ(child_completes, 3);
  EXPECT_NEAR(t.localScale().x, 1.0f, kTol);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, YoyoSequencePlaysBackwards) {
  float v = 0;
  Sequence s = Tweens::Sequence();
  s.Append(Tweens::To(&v, 1.0f, 1.0f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
  Frames(75);
  // 0.25 s into the backward loop the child has gone back from 1 to 0.75.
  EXPECT_NEAR(v, 0.75f, kTol);
  Frames(45);
  EXPECT_NEAR(v, 0.0f, kTol);
}

TEST_F(TweenTest, NestedTweensBelongToTheirSequence) {
  float v = 0;
  Tween child = Tweens::To(&v, 1.0f, 1.0f).SetEase(Ease::Linear);
  Sequence s = Tweens::Sequence();
  s.Append(child);
  child.Pause();  // no effect: the sequence drives it
  child.Kill();
  Frames(30);
  EXPECT_NEAR(v, 0.5f, kTol);
  // The sequence counts as one playing tween; its child is not counted separately.
  EXPECT_EQ(Tweens::PlayingCount(), 1);
  s.Kill();
  // Killing the sequence takes the child with it, though the child's own Kill had no effect.
  EXPECT_FALSE(child.IsActive());
}

TEST_F(TweenTest, SequenceKilledBeforeItsFirstFrameReleasesItsSlotsOnce) {
  float a = 0, b = 0;
  Sequence s = Tweens::Sequence();
  s.Append(Tweens::To(&a, 1.0f, 1.0f)).Append(Tweens::To(&b, 1.0f, 1.0f));
  // The sequence and both children go before any of them has started. If a slot were given back
  // twice, two of the tweens created below would share it, and one of the four values would not
  // move as expected.
  s.Kill();
  Frames(1);
  // Reused slots must each carry exactly one new tween.
  float v[4] = {};
  for (float& x : v) Tweens::To(&x, 1.0f, 1.0f).SetEase(Ease::Linear);
  Frames(30);
  EXPECT_EQ(TweenManager::Get().ActiveCount(), 4);
  for (float x : v) EXPECT_NEAR(x, 0.5f, kTol);
  EXPECT_EQ(a, 0.0f);
}

// --- control -----------------------------------------------------------------

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete);
    float v = 0;
    int completes = 0, kills = 0;
    Tween t = Tweens::To(&v, 1.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Frames(10);
    // A plain kill must leave the value exactly here, while a kill with completion moves it to the
    // end value.
    const float before = v;
    t.Kill(complete);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completes, complete ? 1 : 0);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(v, complete ? 1.0f : before);
    // More frames must neither repeat the callbacks nor run them late.
    Frames(60);
    EXPECT_EQ(completes, complete ? 1 : 0);
    EXPECT_EQ(kills, 1);
  }
}

TEST_F(TweenTest, CompleteJumpsToTheEnd) {
  Transform& t = NewTransform();
  int completes = 0;
  Tween tw =
      MoveTo(t, {3, 4, 0}, 2.0f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completes; });
  // Called before the first frame, so the tween has to take its start value and run through both
  // loops within this call.
  tw.Complete();
  ExpectVec(t.position(), {0, 0, 0});  // a yoyo ends where it began
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, KillingAnEndlessSequenceWithCompletionEndsItsLoop) {
  Transform& t = NewTransform();
  Sequence s = Tweens::Sequence();
  s.Append(ScaleTo(t, 1.5f, 0.3f)).Append(ScaleTo(t, 1.0f, 0.3f)).SetLoops(-1);
  // A third of a second is past the first 0.3 s child and inside the second.
  Frames(20);
  // An endless sequence has no last loop, so completing it means finishing the current one, which
  // ends at scale 1.
  s.Kill(true);
  ExpectVec(t.localScale(), Vec3::One());
}

TEST_F(TweenTest, KillByTarget) {
  Transform& a = NewTransform();
  Transform& b = NewTransform();
  MoveTo(a, {1, 0, 0}, 1.0f);
  ScaleTo(a, 2.0f, 1.0f);
  Tween other = MoveTo(b, {1, 0, 0}, 1.0f);
  Sequence s = Tweens::Sequence();  // takes the target of its first tween
  s.Append(RotateLocalTo(a, {0, 0, 90}, 1.0f));
  Frames(10);
  EXPECT_TRUE(Tweens::IsTweening(&a));
  // The three are the move, the scale and the sequence. The rotation nested in the sequence is
  // finished through it and not counted again.
  EXPECT_EQ(Tweens::Kill(&a, true), 3);
  ExpectVec(a.position(), {1, 0, 0});
  ExpectVec(a.localScale(), {2, 2, 2});
  EXPECT_NEAR(a.localEulerAngles().z, 90.0f, kTol);
  EXPECT_FALSE(Tweens::IsTweening(&a));
  EXPECT_TRUE(other.IsPlaying());
}

TEST_F(TweenTest, KillAllAndKillById) {
  float a = 0, b = 0;
  Tweens::To(&a, 1.0f, 1.0f).SetId(7);
  Tweens::To(&b, 1.0f, 1.0f);
  EXPECT_EQ(Tweens::KillId(7), 1);
  // KillId has already removed the first tween, so one is left to count.
  EXPECT_EQ(Tweens::KillAll(), 1);
  EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweenTest, PauseAllKeepsWhatWasPausedBefore) {
  float a = 0, b = 0, c = 0;
  Tween ta = Tweens::To(&a, 1.0f, 1.0f);
  Tween tb = Tweens::To(&b, 1.0f, 1.0f);
  Tween tc = Tweens::To(&c, 1.0f, 1.0f);
  tb.Pause();
  Frames(6);
  EXPECT_EQ(Tweens::PlayingCount(), 2);
  // The application-pause pattern: remember what was paused, pause all,
  // later resume only what this pause stopped.
  const std::vector<Tween> before = Tweens::PausedTweens();
  EXPECT_EQ(before, std::vector<Tween>{tb});
  // PauseAll counts only what it stops; `tb` was paused already.
  EXPECT_EQ(Tweens::PauseAll(), 2);
  EXPECT_EQ(Tweens::PausedTweens().size(), 3u);
  EXPECT_EQ(Tweens::PlayingCount(), 0);
  const float frozen = a;
  Frames(30);
  EXPECT_EQ(a, frozen);
  for (Tween t : Tweens::PausedTweens()) {
    if (std::find(before.begin(), before.end(), t) == before.end()) t.Play();
  }
  EXPECT_TRUE(ta.IsPlaying());
  EXPECT_TRUE(tc.IsPlaying());
  EXPECT_FALSE(tb.IsPlaying());
  Frames(1);
  EXPECT_GT(a, frozen);
  // Only `tb` is still paused, so PlayAll has one tween to resume.
  EXPECT_EQ(Tweens::PlayAll(), 1);
}

TEST_F(TweenTest, RestartAndGoto) {
  float v = 0;
  int starts = 0;
  Tween t = Tweens::To(&v, 1.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).OnStart([&] {
    ++starts;
  });
  Frames(60);
  EXPECT_TRUE(t.IsActive());  // auto-kill off: it stays
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsPlaying());
  // With auto-kill off, a finished tween can still be moved, and the value changes in this call
  // without waiting for a frame.
  t.Goto(0.25f);
  EXPECT_NEAR(v, 0.25f, kTol);
  t.Restart();
  EXPECT_EQ(v, 0.0f);
  Frames(30);
  EXPECT_NEAR(v, 0.5f, kTol);
  // OnStart has run twice over the first play, the Goto and the restart together.
  EXPECT_EQ(starts, 2);
}

TEST_F(TweenTest, FromAndRelative) {
  float a = 2, b = 2, c = 2;
  // From makes the given value the start and the current value the end, so halfway between 10 and
  // 2 is 6. From(4) keeps 10 as the end, giving 7, and SetRelative adds 3 to the start, giving
  // 3.5.
  Tweens::To(&a, 10.0f, 1.0f).SetEase(Ease::Linear).From();  // 10 -> 2
  EXPECT_EQ(a, 10.0f);                                       // applied at once
  Tweens::To(&b, 10.0f, 1.0f).SetEase(Ease::Linear).From(4.0f);
  EXPECT_EQ(b, 4.0f);
  Tweens::To(&c, 3.0f, 1.0f).SetEase(Ease::Linear).SetRelative();  // 2 -> 5
  Frames(30);
  EXPECT_NEAR(a, 6.0f, kTol);
  EXPECT_NEAR(b, 7.0f, kTol);
  EXPECT_NEAR(c, 3.5f, kTol);
}

TEST_F(TweenTest, Snapping) {
  float v = 0;
  Tweens::To(&v, 10.0f, 1.0f).SetEase(Ease::Linear).SetSnapping();
  // A third of the way is 3.33, which snaps to 3. The snapped value is a whole number, so an exact
  // comparison works.
  Frames(20);
  EXPECT_EQ(v, 3.0f);
}

// --- handles and frame rules -------------------------------------------------

TEST_F(TweenTest, HandlesGoStaleAndNeverTouchASuccessor) {
  float a = 0, b = 0;
  Tween old = Tweens::To(&a, 1.0f, 0.1f);
  Frames(10);
  EXPECT_FALSE(old.IsActive());
  Tween next = Tweens::To(&b, 1.0f, 1.0f);  // may reuse the slot
  // These calls go through a handle whose tween is gone and must do nothing, even if `next` now
  // occupies its slot. InBack reaching `next` would show below, where 0.75 is the default out-quad
  // at half time.
  old.Kill();
  old.Pause();
  old.SetEase(Ease::InBack);
  EXPECT_TRUE(next.IsPlaying());
  // A default-constructed handle refers to no tween and can still be asked.
  EXPECT_FALSE(Tween().IsActive());
  Frames(30);
  EXPECT_NEAR(b, 0.75f, kTol);
}

TEST_F(TweenTest, TweensCreatedInACallbackStartNextFrame) {
  float a = 0, b = 0;
  Tween inner;
  // The tween lasts exactly one frame, so its OnComplete creates `inner` in the middle of the
  // first update.
  Tweens::To(&a, 1.0f, 1.0f / 60.0f).SetEase(Ease::Linear).OnComplete([&] {
    inner = Tweens::To(&b, 1.0f, 1.0f).SetEase(Ease::Linear);
  });
  Frames(1);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_TRUE(inner.IsActive());
  // `inner` exists but has not advanced in the frame that created it; its first step comes with
  // the next one.
  EXPECT_EQ(b, 0.0f);
  Frames(1);
  EXPECT_NEAR(b, 1.0f / 60.0f, kTol);
}

TEST_F(TweenTest, KillingFromCallbacksIsSafe) {
  float a = 0, b = 0, c = 0;
  Tween tb, tc;
  int b_updates = 0;
  Tween ta = Tweens::To(&a, 1.0f, 1.0f);
  // The callback captures the handles by reference, so `tb` and `tc` may be assigned after it is
  // set, as long as that happens before the first frame. It kills a tween that has yet to update
  // in this frame, then the one whose callback is running, then completes a third.
  ta.OnUpdate([&] {
    tb.Kill();
    ta.Kill();
    tc.Kill(true);
  });
  tb = Tweens::To(&b, 1.0f, 1.0f).OnUpdate([&] { ++b_updates; });
  // The forced completion of `tc` runs this from inside the callback of `ta`, so KillAll is nested
  // two callbacks deep in the manager's update.
  tc = Tweens::To(&c, 1.0f, 1.0f).OnComplete([&] { Tweens::KillAll(true); });
  Frames(3);
  EXPECT_FALSE(ta.IsActive());
  EXPECT_FALSE(tb.IsActive());
  EXPECT_FALSE(tc.IsActive());
  // `tb` was created after `ta` and is killed before its turn, so it does not update even once.
  EXPECT_EQ(b_updates, 0);
  EXPECT_FLOAT_EQ(c, 1.0f);
}

// --- transform shortcuts -----------------------------------------------------

TEST_F(TweenTest, MoveAndScaleLocal) {
  Transform& parent = NewTransform({10, 0, 0});
  Transform& child = GameObject::Create("child", &parent).transform();
  MoveLocalTo(child, {2, 0, 0}, 1.0f).SetEase(Ease::Linear);
  Frames(60);
  ExpectVec(child.localPosition(), {2, 0, 0});
  // The parent stands at x = 10, so local 2 is world 12.
  ExpectVec(child.position(), {12, 0, 0});
  // MoveTo aims at a world position, so the child has to end at local x = -10.
  MoveTo(child, {0, 0, 0}, 1.0f);
  Frames(60);
  ExpectVec(child.position(), {0, 0, 0});
}

TEST_F(TweenTest, RotateShortestWayVersusBeyond360) {
  Transform& a = NewTransform();
  a.localEulerAngles({0, 0, 350});
  RotateLocalTo(a, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
  Frames(30);
  // The short way from 350 to 10 is +20 degrees, with 0 at its middle; the long way would pass
  // 180. DeltaAngle accepts a reading just below 360 as well as one just above 0.
  EXPECT_NEAR(mathf::DeltaAngle(0, a.localEulerAngles().z), 0.0f, 1e-3f);  // through 0, not 180
  Frames(30);
  EXPECT_NEAR(a.localEulerAngles().z, 10.0f, 1e-3f);

  Transform& b = NewTransform();
  // FastBeyond360 takes the angle as given and makes two full turns, where the shortest way to 720
  // would be no turn at all. The raw angles are read because they are not wrapped: 180, 360 and
  // 720 after 0.25, 0.5 and 1 s.
  RotateLocalTo(b, {0, 0, 720}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Frames(15);
  EXPECT_NEAR(b.rawLocalEulerAngles().z, 180.0f, 1e-2f);
  Frames(15);
  EXPECT_NEAR(b.rawLocalEulerAngles().z, 360.0f, 1e-2f);
  Frames(30);
  EXPECT_NEAR(b.rawLocalEulerAngles().z, 720.0f, 1e-2f);

  Transform& c = NewTransform();  // a world rotation, relative beyond 360: a clock hand
  RotateTo(c, {0, 0, -360}, 1.0f, RotateMode::FastBeyond360).SetRelative().SetEase(Ease::Linear);
  Frames(30);
  // Halfway through a turn of -360 is -180, which eulerAngles reports as 180.
  EXPECT_NEAR(c.eulerAngles().z, 180.0f, 1e-2f);
}

TEST_F(TweenTest, PunchesReturnToTheStart) {
  Transform& t = NewTransform({1, 2, 0});
  t.localScale({2, 2, 2});
  PunchPosition(t, {0.5f, 0, 0}, 0.5f, 10, 1);
  PunchScale(t, {-0.4f, -0.4f, -0.4f}, 0.5f, 2, 0);
  // The extremes of x are measured from the start position. The scale punch points downwards, so a
  // maximum above the starting 2 would mean it swung past its start.
  float max_dx = 0, min_dx = 0, max_scale = 2;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    max_dx = std::max(max_dx, t.localPosition().x - 1);
    min_dx = std::min(min_dx, t.localPosition().x - 1);
    max_scale = std::max(max_scale, t.localScale().x);
  }
  EXPECT_GT(max_dx, 0.2f);
  EXPECT_LE(max_dx, 0.5f + kTol);
  EXPECT_LT(min_dx, -0.1f);            // elasticity 1 swings past the start
  EXPECT_NEAR(max_scale, 2.0f, kTol);  // elasticity 0 never does
  // After 30 frames the 0.5 s punches are over and nothing of the offset may remain.
  ExpectVec(t.localPosition(), {1, 2, 0});
  ExpectVec(t.localScale(), {2, 2, 2});
}

TEST_F(TweenTest, JumpLandsAtTheEndAfterItsHops) {
  for (int jumps : {1, 3}) {
    SCOPED_TRACE(jumps);
    Transform& t = NewTransform();
    JumpTo(t, {4, -1, 0}, 2.0f, jumps, 1.0f).SetEase(Ease::Linear);
    // The start height goes in first, so that the first frame has a neighbour to be compared with.
    std::vector<float> ys{0};
    for (int i = 0; i < 60; ++i) {
      Frames(1);
      ys.push_back(t.position().y);
    }
    int peaks = 0;
    for (size_t i = 1; i + 1 < ys.size(); ++i) {
      // A peak is a sample higher than the one before and not lower than the one after. The mixed
      // comparison counts a flat top of two equal samples once.
      if (ys[i] > ys[i - 1] && ys[i] >= ys[i + 1]) ++peaks;
    }
    EXPECT_EQ(peaks, jumps);
    EXPECT_GT(*std::max_element(ys.begin(), ys.end()), 1.0f);
    ExpectVec(t.position(), {4, -1, 0});
  }
}

TEST_F(TweenTest, LinearPathPassesItsWaypointsAtConstantSpeed) {
  Transform& t = NewTransform();
  // The path begins at the transform's own position, so it runs (0, 0), (1, 0), (1, 1). That is a
  // length of 2 in 2 s, or half a unit in 30 frames.
  const Vec3 points[] = {{1, 0, 0}, {1, 1, 0}};
  FollowPath(t, points, 2.0f).SetEase(Ease::Linear);
  Frames(30);
  ExpectVec(t.position(), {0.5f, 0, 0});
  Frames(30);
  ExpectVec(t.position(), {1, 0, 0});
  Frames(60);
  ExpectVec(t.position(), {1, 1, 0});
}

TEST_F(TweenTest, CatmullRomPathCurvesThroughItsWaypoints) {
  Transform& t = NewTransform({0, 0, 5});
  const Vec3 points[] = {{2, 2, 0}, {4, 0, 0}, {6, 2, 0}};
  int updates = 0;
  FollowPath(t, points, 1.0f, PathType::CatmullRom, PathMode::Sidescroller2D, 10)
      .SetEase(Ease::Linear)
      .OnUpdate([&] { ++updates; });
  // Starts above the distances that occur here, then keeps the closest approach to the middle
  // waypoint, with z at the object's own depth of 5 instead of the waypoint's 0.
  float nearest_middle = 100;
  Vec3 prev = t.position();
  float max_step = 0;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    nearest_middle = std::min(nearest_middle, Vec3::Distance(t.position(), {4, 0, 5}));
    // The straight lines between the points add up to about 8.5 units, or 0.14 per frame at even
    // speed, so the limit of 0.3 below catches uneven speed along the curve.
    max_step = std::max(max_step, Vec3::Distance(prev, t.position()));
    prev = t.position();
    EXPECT_EQ(t.position().z, 5.0f);  // side view keeps the depth
  }
  EXPECT_LT(nearest_middle, 0.1f);
  EXPECT_LT(max_step, 0.3f);  // no jumps: arc-length parametrised
  ExpectVec(t.position(), {6, 2, 5});
  EXPECT_EQ(updates, 60);
}

// --- safe mode ---------------------------------------------------------------

TEST_F(TweenTest, DestroyedTargetKillsItsTweensQuietly) {
  GameObject& go = GameObject::Create("doomed");
  int completes = 0, kills = 0;
  Tween move = MoveTo(go.transform(), {5, 0, 0}, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] {
    ++kills;
  });
  Sequence s = Tweens::Sequence();
  s.Append(ScaleTo(go.transform(), 2.0f, 1.0f));
  float v = 0;
  // This tween writes to a plain float and has no link to the object by itself; the owner is what
  // ends it when the object is destroyed.
  Tween owned = Tweens::To(&v, 1.0f, 1.0f).SetOwner(Ref<Object>(&go));
  Frames(10);
  Destroy(&go);
  Frames(60);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(owned.IsActive());
  // Destruction is not a completion or a kill by request, so neither callback runs.
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(kills, 0);
  EXPECT_FALSE(s.IsActive());  // finished without touching the dead transform
}

// Its counter shows whether a delegate bound to the component was called.
struct Listener : Component {
  void Done() { ++done; }
  int done = 0;
};

TEST_F(TweenTest, DelegateCallbacksFollowTheirTarget) {
  GameObject& go = GameObject::Create("listener");
  Listener& l = go.AddComponent<Listener>();
  Tweens::DelayedCall(0.1f, Bind<void()>(&l, &Listener::Done));
  Frames(10);
  EXPECT_EQ(l.done, 1);
  Tweens::DelayedCall(0.1f, Bind<void()>(&l, &Listener::Done));
  Destroy(&go);
  Frames(10);  // the bound component is gone: the delegate calls nothing
  // Getting here without touching the destroyed component is the check. `l` now dangles, so its
  // counter cannot be read.
  SUCCEED();
}

// How other modules add a shortcut: a generic tween with a target and an owner.
TEST_F(TweenTest, GenericShortcutWithTargetAndOwner) {
  struct Sprite : Component {
    float alpha = 1;
  };
  GameObject& go = GameObject::Create("sprite");
  Sprite& sprite = go.AddComponent<Sprite>();
  auto fade = [](Sprite& s, float end, float duration) {
    // Both lambdas hold a plain reference to the component, which would dangle after its
    // destruction. SetTarget lets Kill(&sprite) find the tween, while SetOwner ends it together
    // with the component.
    return Tweens::To([&s] { return s.alpha; }, [&s](float a) { s.alpha = a; }, end, duration)
        .SetTarget(&s)
        .SetOwner(Ref<Object>(&s));
  };
  fade(sprite, 0.0f, 1.0f).SetEase(Ease::Linear);
  Frames(30);
  EXPECT_NEAR(sprite.alpha, 0.5f, kTol);
  // Finds the tween by its target and completes it, which is why alpha lands on 0 from halfway.
  EXPECT_EQ(Tweens::Kill(&sprite, true), 1);
  EXPECT_EQ(sprite.alpha, 0.0f);
  Tween again = fade(sprite, 1.0f, 1.0f);
  Destroy(&go);
  Frames(2);  // the setter would write into a destroyed component
  EXPECT_FALSE(again.IsActive());
}

}  // namespace
}  // namespace platform
