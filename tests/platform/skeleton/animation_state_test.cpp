/*
 * Drives an AnimationState over a test skeleton in steps of 1/60 s and checks poses, queue timing,
 * mixing and the order of track events. Time moves in Update and the pose reaches the skeleton in
 * Apply, so a test that changes a track and wants the result at once calls Apply alone. Listeners
 * on the state write lines to a shared log, while TrackEntry handles let a test query an entry
 * even after it has left its track.
 */
#include "platform/skeleton/animation_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/skeleton/skeleton.h"
#include "tests/common/log_capture.h"
#include "tests/platform/skeleton/test_skeleton.h"

namespace platform {
namespace {

using skeleton_test::TestSkeletonData;
constexpr float kTol = 1e-3f;
constexpr float kFrame = 1.0f / 60.0f;

class AnimationStateTest : public ::testing::Test {
 protected:
  Skeleton skeleton{TestSkeletonData()};
  AnimationState state{TestSkeletonData()};
  std::vector<std::string> log;  // "<animation or (empty)> <event>"
  float clock = 0;

  AnimationStateTest() {
    auto record = [this](const char* what) {
      return [this, what](TrackEntry e) {
        log.push_back((e.isEmptyAnimation() ? std::string("(empty)") : e.animationName()) + " " +
                      what);
      };
    };
    state.start += record("start");
    state.interrupt += record("interrupt");
    state.end += record("end");
    state.complete += record("complete");
    state.dispose += record("dispose");
    state.event += [this](TrackEntry e, const EventKey& k) {
      log.push_back(e.animationName() + " event " + k.name);
    };
  }

  // Frames of 1/60 s until `seconds` have passed; poses after each.
  void Run(float seconds) {
    // Adding a half rounds to the nearest frame: 0.25 s gives 15 even if the quotient falls
    // slightly short of it, and 0.52 s (31.2 frames) gives 31.
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) {
      state.Update(kFrame);
      // Advanced between the two calls, so a listener fired from Apply reads this frame's time and
      // one fired from Update still reads the previous frame's.
      clock += kFrame;
      state.Apply(skeleton);
    }
  }
  float Rotation(const char* bone) { return skeleton.FindBone(bone)->rotation(); }
  float Y(const char* bone) { return skeleton.FindBone(bone)->y(); }
  int Count(const std::string& line) const {
    return static_cast<int>(std::count(log.begin(), log.end(), line));
  }
};

TEST_F(AnimationStateTest, HigherTracksOverrideOnlyWhatTheyKey) {
  state.SetAnimation(0, "spinwave", true);  // hip turns, arm at 90 + 45
  state.SetAnimation(1, "raise", false);    // arm only
  Run(0.25f);
  EXPECT_NEAR(Rotation("hip"), 22.5f, kTol);
  // "raise" turns the arm from 90 to 120 in 0.5 s, so halfway through it stands at 105.
  EXPECT_NEAR(Rotation("arm"), 105, kTol);  // track 1 wins
  state.ClearTrack(1);
  state.Apply(skeleton);
  EXPECT_NEAR(Rotation("arm"), 135, kTol);  // back to track 0 at once
}

TEST_F(AnimationStateTest, QueuedEntriesStartAfterTheirDelay) {
  // The expected starts follow from the animation lengths. "raise" lasts 0.5 s, so 0.4 s remain
  // after 0.1 s. "spin" lasts 1 s, so at 1.3 s the current pass has 0.7 s left, and a delay of
  // -0.2 brings that down to 0.5 s.
  const struct {
    const char* label;
    const char* first;
    bool loop;
    float played;  // of the first before queueing
    float delay;
    float startsAt;  // seconds after queueing
  } cases[] = {
      {"after a one-shot, at its end", "raise", false, 0.1f, 0, 0.4f},
      {"after a loop, at the end of the current pass", "spin", true, 1.3f, 0, 0.7f},
      {"a negative delay starts earlier", "spin", true, 1.3f, -0.2f, 0.5f},
      {"a positive delay counts from now", "spin", true, 2.5f, 0.3f, 0.3f},
      {"after a finished one-shot, at once", "raise", false, 1.0f, 0, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    state.ClearTracks();
    state.SetAnimation(0, c.first, c.loop);
    Run(c.played);
    TrackEntry next = state.AddAnimation(0, "hold", true, c.delay);
    EXPECT_NEAR(next.delay(), c.startsAt, kTol);
    // Holds for the finished one-shot too: even with nothing left to wait for, queueing behind an
    // entry does not swap it inside the call.
    EXPECT_EQ(state.GetCurrent(0).animationName(), c.first);
    float waited = 0;
    while (!next.isCurrent() && waited < 5) {
      Run(kFrame);
      waited += kFrame;
    }
    // The loop runs whole frames and at least one of them, so an expected wait of 0 counts as one
    // frame, and the result may be off by a frame.
    EXPECT_NEAR(waited, std::max(c.startsAt, kFrame), kFrame + kTol);
  }
}

TEST_F(AnimationStateTest, QueueOnAnEmptyTrackWaitsItsDelay) {
  TrackEntry e = state.AddAnimation(2, "hold", true, 0.5f);
  Run(0.4f);
  EXPECT_FALSE(e.isCurrent());
  Run(0.2f);
  EXPECT_TRUE(e.isCurrent());
  // Without a delay it starts at once, as Set does.
  TrackEntry now = state.AddAnimation(3, "spin", false, 0);
  EXPECT_TRUE(now.isCurrent());
}

TEST_F(AnimationStateTest, CompletesOncePerLoopAndFiresKeyedEvents) {
  // "spin" passes three ends in 3.5 s; "raise" passes its ends at 0.5 s and 1.0 s within 1.1 s.
  // Without looping there is one completion, however long the track runs on.
  const struct {
    const char* animation;
    bool loop;
    float seconds;
    int completes, peaks;
  } cases[] = {
      {"spin", true, 3.5f, 3, 0},
      {"spin", false, 3.5f, 1, 0},
      {"raise", true, 1.1f, 2, 2},  // peaks at 0.25 and 0.75
      {"raise", false, 2.0f, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.animation) + (c.loop ? " looping" : " once"));
    state.ClearTracks();
    // Cleared after ClearTracks, so that lines logged while the previous case's entry is dropped
    // are not kept.
    log.clear();
    TrackEntry e = state.SetAnimation(0, c.animation, c.loop);
    int own = 0;
    e.complete() += [&own](TrackEntry) { ++own; };
    Run(c.seconds);
    EXPECT_EQ(own, c.completes);
    EXPECT_EQ(Count(std::string(c.animation) + " complete"), c.completes);
    EXPECT_EQ(Count(std::string(c.animation) + " event peak"), c.peaks);
    EXPECT_TRUE(e.isComplete());
  }
}

TEST_F(AnimationStateTest, EmptyAnimationFadesBackToTheSetupPose) {
  state.SetAnimation(0, "hold", true);  // hip y 1 -> 1.5
  Run(0.1f);
  EXPECT_NEAR(Y("hip"), 1.5f, kTol);
  TrackEntry fade = state.SetEmptyAnimation(0, 0.5f);
  bool faded = false;
  fade.complete() += [&](TrackEntry) { faded = true; };
  Run(0.25f);
  // Halfway through the 0.5 s fade, the hip is halfway between 1.5 and its setup value of 1.
  EXPECT_NEAR(Y("hip"), 1.25f, kTol);
  EXPECT_FALSE(faded);
  Run(0.27f);
  EXPECT_NEAR(Y("hip"), 1.0f, kTol);
  EXPECT_TRUE(faded);
  EXPECT_EQ(Count("hold end"), 1);
}

TEST_F(AnimationStateTest, QueuedFadeHoldsThenFadesThenCompletes) {
  // "Play a one-shot; when it completes, hold 0.4 s and fade out over 0.6 s."
  TrackEntry raise = state.SetAnimation(1, "raise", false);
  TrackEntry fade;
  float faded_at = -1;
  raise.complete() += [&](TrackEntry) {
    // Queued at about 0.5 s, so the fade starts near 0.9 s and ends near 1.5 s. The poses are
    // sampled at about 0.87 s (still 120), 1.22 s (about half faded, 105) and 1.72 s (back at 90).
    fade = state.AddEmptyAnimation(1, 0.6f, 0.4f);
    fade.complete() += [&](TrackEntry) { faded_at = clock; };
  };
  Run(0.52f);
  ASSERT_TRUE(fade);
  Run(0.35f);
  EXPECT_NEAR(Rotation("arm"), 120, kTol);  // holds the end pose
  Run(0.35f);                               // about 0.3 s into the fade
  EXPECT_NEAR(Rotation("arm"), 105, 1.5f);
  Run(0.5f);
  EXPECT_NEAR(Rotation("arm"), 90, kTol);
  EXPECT_NEAR(faded_at, 1.5f, 2 * kFrame);
}

TEST_F(AnimationStateTest, FadingAHigherTrackReturnsToTheLowerOne) {
  state.SetAnimation(0, "wave", true);  // arm 135
  state.SetAnimation(1, "raise", false);
  Run(0.5f);
  EXPECT_NEAR(Rotation("arm"), 120, kTol);
  state.SetEmptyAnimation(1, 0.5f);
  Run(0.25f);
  // The fade leads to the 135 of track 0, not to the setup angle of 90: halfway from 120 that is
  // 127.5.
  EXPECT_NEAR(Rotation("arm"), 127.5f, kTol);
  Run(0.3f);
  EXPECT_NEAR(Rotation("arm"), 135, kTol);
}

TEST_F(AnimationStateTest, MixesFromThePreviousEntry) {
  state.defaultMix(0.2f);
  state.SetMix("hold", "step", 0.4f);
  EXPECT_FLOAT_EQ(state.GetMix("hold", "step"), 0.4f);
  // A mix time belongs to one direction, so the reverse pair still uses the default.
  EXPECT_FLOAT_EQ(state.GetMix("step", "hold"), 0.2f);
  TrackEntry first = state.SetAnimation(0, "hold", true);
  EXPECT_FLOAT_EQ(first.mixDuration(), 0);  // nothing to mix from
  Run(0.1f);
  TrackEntry second = state.SetAnimation(0, "step", true);  // hip (0, 1) until 0.5 s
  EXPECT_FLOAT_EQ(second.mixDuration(), 0.4f);
  Run(0.2f);
  // Half of the 0.4 s mix has passed, so y is midway between 1.5 and 1. The old entry was
  // interrupted at once but ends when the mix has run out, which puts "hold end" after "step
  // start" in the log.
  EXPECT_NEAR(Y("hip"), 1.25f, kTol);
  EXPECT_FALSE(first.isEnded());
  Run(0.25f);
  EXPECT_NEAR(Y("hip"), 1.0f, kTol);
  EXPECT_TRUE(first.isEnded());
  const std::vector<std::string> expected = {"hold start", "hold interrupt", "step start",
                                             "hold end", "hold dispose"};
  EXPECT_EQ(log, expected);
}

TEST_F(AnimationStateTest, TimeScalesMultiply) {
  // "spin" turns 90 degrees per second of track time, and track time is the seconds run times both
  // scales: 0.5 s at 2 and 0.5 is 0.5 s, or 45 degrees.
  const struct {
    float entryScale, stateScale, seconds, rotation;
  } cases[] = {
      {1, 1, 0.5f, 45}, {2, 1, 0.25f, 45}, {1, 0.5f, 1.0f, 45}, {2, 0.5f, 0.5f, 45}, {0, 1, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entryScale);
    state.ClearTracks();
    state.timeScale(c.stateScale);
    TrackEntry e = state.SetAnimation(0, "spin", false);
    e.timeScale(c.entryScale);
    Run(c.seconds);
    EXPECT_NEAR(Rotation("hip"), c.rotation, 0.1f);
    EXPECT_NEAR(e.trackTime(), c.rotation / 90.0f, 1e-3f);
  }
}

TEST_F(AnimationStateTest, TrackTimeCanBeMovedWithinTheAnimation) {
  TrackEntry e = state.SetAnimation(0, "spin", false);
  Run(0.1f);
  e.trackTime(e.animationStart() + (e.animationEnd() - e.animationStart()) * 0.5f);
  state.Apply(skeleton);
  EXPECT_NEAR(Rotation("hip"), 45, kTol);
  EXPECT_NEAR(e.animationTime(), 0.5f, kTol);
}

TEST_F(AnimationStateTest, StaleEntriesReadAsEndedAndIgnoreChanges) {
  TrackEntry e = state.SetAnimation(0, "spin", true);
  Run(0.1f);
  EXPECT_TRUE(e);
  EXPECT_FALSE(e.isEnded());
  state.ClearTrack(0);
  EXPECT_FALSE(e);
  EXPECT_TRUE(e.isEnded());
  // A dropped entry reads as complete although it had run just 0.1 s of a 1 s pass.
  EXPECT_TRUE(e.isComplete());
  const float before = e.trackTime();
  e.trackTime(0.9f);
  e.timeScale(3);
  EXPECT_FLOAT_EQ(e.trackTime(), before);
  EXPECT_FLOAT_EQ(e.timeScale(), 1);
  int calls = 0;
  e.complete() += [&](TrackEntry) { ++calls; };
  Run(2);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Count("spin dispose"), 1);
  // Queued entries dropped by Set are disposed without starting.
  TrackEntry queued = state.AddAnimation(0, "hold", true, 5);
  state.SetAnimation(0, "raise", false);
  EXPECT_TRUE(queued.isEnded());
  EXPECT_EQ(Count("hold start"), 0);
  EXPECT_EQ(Count("hold dispose"), 1);
}

TEST(AnimationStateLifetime, EntriesOutliveTheirState) {
  TrackEntry e;
  {
    // The state dies at the end of this block while the handle lives on, and the animation name
    // can still be read from it.
    AnimationState state(TestSkeletonData());
    e = state.SetAnimation(0, "spin", true);
    e.complete() += [e](TrackEntry) {};  // holds itself: must not leak or dangle
  }
  EXPECT_FALSE(e);
  EXPECT_TRUE(e.isEnded());
  EXPECT_EQ(e.animationName(), "spin");
}

TEST_F(AnimationStateTest, UnknownNamesLogAndLeaveTheTrackAlone) {
  testing_support::LogCapture capture;
  TrackEntry walk = state.SetAnimation(0, "Walk", true);
  Run(0.1f);
  // Both calls run while the table is being built, before the loop. Names are matched by case, so
  // neither spelling finds "Walk".
  const struct {
    const char* label;
    TrackEntry entry;
  } cases[] = {
      {"set", state.SetAnimation(0, "walk", true)},
      {"add", state.AddAnimation(0, "WALK", false, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TrackEntry bad = c.entry;
    EXPECT_FALSE(bad);
    EXPECT_TRUE(bad.isEnded());
    EXPECT_EQ(bad.animationName(), "");
    bad.timeScale(4);
    bad.loop(true);
    bad.complete() += [](TrackEntry) { FAIL(); };
  }
  EXPECT_EQ(capture.Count(LogLevel::Error, "Skeleton 'Test': no animation 'walk'"), 1);
  EXPECT_EQ(capture.Count(LogLevel::Error, "Skeleton 'Test': no animation 'WALK'"), 1);
  EXPECT_TRUE(state.GetCurrent(0) == walk);
  Run(1);
  EXPECT_FALSE(walk.isEnded());
}

TEST_F(AnimationStateTest, ListenersMayStartAnimations) {
  // A chain of one-shots, each queued from the completion of the one before.
  TrackEntry first = state.SetAnimation(0, "raise", false);
  // This adds to the track whose completion is being delivered. "raise" ends at about 0.5 s,
  // "spin" at 1.5 s and the fade at 1.7 s, so 2.5 s covers the chain.
  first.complete() += [this](TrackEntry) {
    TrackEntry second = state.AddAnimation(0, "spin", false, 0);
    second.complete() += [this](TrackEntry) { state.AddEmptyAnimation(0, 0.2f, 0); };
  };
  Run(2.5f);
  EXPECT_EQ(Count("raise complete"), 1);
  EXPECT_EQ(Count("spin start"), 1);
  EXPECT_EQ(Count("spin complete"), 1);
  EXPECT_EQ(Count("(empty) complete"), 1);
  EXPECT_NEAR(Rotation("hip"), 0, kTol);
}

TEST_F(AnimationStateTest, ReplacingBeforeTheFirstUpdateDoesNotChain) {
  state.defaultMix(0.3f);
  TrackEntry a = state.SetAnimation(1, "hold", true);
  Run(0.5f);
  TrackEntry b = state.SetAnimation(1, "spin", true);
  TrackEntry c = state.SetAnimation(1, "step", true);  // same frame: b never showed
  EXPECT_TRUE(b.isEnded());
  EXPECT_FALSE(a.isEnded());  // c mixes from a
  // Longer than the 0.3 s default mix, so the entry being mixed out has ended by the checks below.
  Run(0.35f);
  EXPECT_TRUE(a.isEnded());
  EXPECT_TRUE(c.isCurrent());
}

}  // namespace
}  // namespace platform
