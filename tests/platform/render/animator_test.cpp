/*
 * Drives small state machines through an engine stepped by hand and checks which state the
 * animator is in and which events fired. Parameters set on the animator are only acted on when the
 * engine steps, so the tests set them, step a known number of frames and then read the state.
 * Event callbacks append to a vector in the fixture, which shows both their order and their count.
 * Time is counted in frames of 0.1 s, so each expected state follows from the state lengths.
 */
#include "platform/render/animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/loop/engine.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "tests/common/log_capture.h"

namespace platform {
namespace {

// Frames of 0.1 s keep the arithmetic readable.
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() : engine(EngineConfig{.frame_delta = 0.1f}) {}

  Animator& Make(AnimatorControllerPtr c) {
    return GameObject::Create("animated").AddComponent<Animator>(std::move(c));
  }
  std::string State(const Animator& a) { return a.GetCurrentAnimatorStateInfo().name; }

  Engine engine;
  std::vector<std::string> fired;
};

// A chest: closed (loops) -> opening on "Open" -> open once opening played;
// "Shake" from any state; the bool "Locked" keeps it closed.
std::shared_ptr<AnimatorController> Chest(std::vector<std::string>* fired) {
  auto c = std::make_shared<AnimatorController>("Chest");
  c->AddTrigger("Open");
  c->AddTrigger("Shake");
  c->AddBool("Locked", false);
  // The first state added is the one an animator starts in, and the one it returns to when
  // rewound.
  c->AddState("Closed", 1.0f, true);
  // Event times are fractions of the state length: 0.5 of 0.5 s is 0.25 s. The later event is
  // added first on purpose of order: they still fire by time, creak before last.
  c->AddState("Opening", 0.5f)
      .AddEvent(1.0f, "AnimationLastFrame", [fired](Animator&) { fired->push_back("last"); })
      .AddEvent(0.5f, "Creak", [fired](Animator&) { fired->push_back("creak"); });
  c->AddState("Open", 1.0f, true);
  c->AddState("Shaking", 0.2f);
  // Both conditions must hold in the same step; a set trigger stays pending while the bool blocks
  // it.
  c->AddTransition("Closed", "Opening").Trigger("Open").IfNot("Locked");
  c->AddTransition("Opening", "Open").ExitTime(1.0f);
  c->AddAnyStateTransition("Shaking").Trigger("Shake");
  c->AddTransition("Shaking", "Closed").ExitTime(1.0f);
  return c;
}

TEST_F(AnimatorTest, TriggerBoolAndExitTimeDriveTheStates) {
  Animator& a = Make(Chest(&fired));
  EXPECT_EQ(State(a), "Closed");

  a.SetBool("Locked", true);
  a.SetTrigger("Open");
  engine.StepFrames(3);
  EXPECT_EQ(State(a), "Closed");  // the bool holds it; the trigger waits

  a.SetBool("Locked", false);
  engine.Step();
  EXPECT_EQ(State(a), "Opening");  // the waiting trigger fires and is consumed
  EXPECT_EQ(a.GetCurrentAnimatorStateInfo().length, 0.5f);

  // The step that entered Opening added no time to it, so these four frames reach 0.4 s and the
  // next one reaches 0.5 s, where the last event fires and the exit time is met.
  engine.StepFrames(4);  // 0.4 s of 0.5
  EXPECT_EQ(State(a), "Opening");
  engine.Step();
  EXPECT_EQ(State(a), "Open");
  EXPECT_EQ(fired, (std::vector<std::string>{"creak", "last"}));

  engine.StepFrames(5);
  EXPECT_EQ(State(a), "Open");  // consumed: no second opening
}

TEST_F(AnimatorTest, AnyStateTransitionsAndResetTrigger) {
  Animator& a = Make(Chest(&fired));
  a.SetTrigger("Shake");
  // Withdraws the trigger before any step could use it, so the step below finds nothing to act on.
  a.ResetTrigger("Shake");
  engine.Step();
  EXPECT_EQ(State(a), "Closed");

  a.SetTrigger("Shake");
  engine.Step();
  EXPECT_EQ(State(a), "Shaking");
  // Two frames fill the 0.2 s of Shaking, and its exit time then leads back to Closed without any
  // parameter.
  engine.StepFrames(2);
  EXPECT_EQ(State(a), "Closed");
}

TEST_F(AnimatorTest, StateInfoReadRightAfterATriggerIsStillTheOldState) {
  Animator& a = Make(Chest(&fired));
  engine.Step();
  a.SetTrigger("Open");
  EXPECT_EQ(State(a), "Closed");
  // Closed lasts 1 s and Opening 0.5 s, so a caller that reads the length straight after setting a
  // trigger gets the old state's length.
  EXPECT_EQ(a.GetCurrentAnimatorStateInfo().length, 1.0f);
  engine.Step();
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("Opening"));
}

TEST_F(AnimatorTest, EventsFireOncePerPass) {
  auto c = std::make_shared<AnimatorController>();
  auto note = [this](const char* what) {
    return [this, what](Animator&) { fired.push_back(what); };
  };
  c->AddState("Once", 0.3f).AddEvent(0, "start", note("start")).AddEvent(1, "end", note("end"));
  c->AddState("Loop", 0.2f, true).AddEvent(0.5f, "mid", note("mid"));
  Animator& a = Make(c);

  engine.StepFrames(10);  // 1 s in a 0.3 s state that does not loop
  EXPECT_EQ(fired, (std::vector<std::string>{"start", "end"}));
  // The time keeps growing after the end, to about 1 / 0.3 = 3.33, yet passing 2 and 3 does not
  // repeat the events.
  EXPECT_GT(a.GetCurrentAnimatorStateInfo().normalizedTime, 3.0f);

  fired.clear();
  a.Play("Loop");
  // With a 0.2 s cycle the mark lies at 0.1, 0.3 and 0.5 s, so the last one falls on the fifth
  // frame itself.
  engine.StepFrames(5);  // 0.5 s: two and a half cycles, the mid mark passed 3 times
  EXPECT_EQ(fired, (std::vector<std::string>{"mid", "mid", "mid"}));
}

TEST_F(AnimatorTest, SpeedUnscaledTimeAndAThrowingEvent) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("A", 1.0f).AddEvent(0.5f, "boom",
                                  [](Animator&) { throw std::runtime_error("boom"); });
  c->AddState("B", 1.0f);
  c->AddTransition("A", "B").ExitTime(1.0f);
  Animator& a = Make(c);
  a.speed(2);
  testing_support::LogCapture log;
  // Set on the static clock, not on this animator, so it is put back to 1 below.
  Time::timeScale(0);
  engine.StepFrames(3);
  EXPECT_EQ(a.GetCurrentAnimatorStateInfo().normalizedTime, 0);  // scaled time stands still

  a.unscaledTime(true);
  // Each frame adds 0.1 x 2 = 0.2 s. The event at 0.5 s fires in the third frame, and the fifth
  // reaches 1.0 s and the exit to B. The exception is logged once and must not stop the animator
  // on its way there.
  engine.StepFrames(5);  // 0.5 s at speed 2
  Time::timeScale(1);
  EXPECT_EQ(State(a), "B");
  EXPECT_EQ(log.Count(LogLevel::Exception, "boom"), 1);
}

TEST_F(AnimatorTest, EnablingRewindsAndDisabledStandsStill) {
  Animator& a = Make(Chest(&fired));
  a.SetTrigger("Open");
  engine.Step();
  ASSERT_EQ(State(a), "Opening");
  a.enabled(false);
  // One second is twice the length of Opening, so an animator that still ran would have left the
  // state.
  engine.StepFrames(10);
  EXPECT_EQ(State(a), "Opening");
  a.enabled(true);
  // The rewind happens on enabling itself; no step is needed to see it.
  EXPECT_EQ(State(a), "Closed");

  a.keepStateOnDisable(true);
  a.Play("Open");
  // Switching the whole object off and on also disables the animator, but with the flag set the
  // played state is kept.
  a.gameObject().SetActive(false);
  a.gameObject().SetActive(true);
  EXPECT_EQ(State(a), "Open");
}

TEST_F(AnimatorTest, UnknownNamesWarnOncePerAnimatorAndName) {
  Animator& a = Make(Chest(&fired));
  testing_support::LogCapture log;
  a.SetTrigger("Nope");
  a.SetTrigger("Nope");
  // The name exists with another type, which is treated like an unknown name; the warning states
  // the type that was asked for.
  a.SetBool("Open", true);  // a trigger, not a bool
  a.Play("Missing");
  EXPECT_FALSE(a.GetBool("Locked"));
  EXPECT_EQ(log.Count(LogLevel::Warning, "Nope"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "bool parameter \"Open\""), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Missing"), 1);
  EXPECT_EQ(a.ClipLength("Opening"), 0.5f);
  EXPECT_FALSE(a.ClipLength("Missing").has_value());
  // Neither the rejected calls nor the failed Play moved the animator.
  EXPECT_EQ(State(a), "Closed");
}

}  // namespace
}  // namespace platform
