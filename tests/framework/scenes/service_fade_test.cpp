// The fade screen agent: fading, interruption, receivers, a missing template.
#include "scenes/service_fade.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "scenes/scene_loader_base.h"
#include "tests/framework/scenes/scene_test_world.h"

namespace {

using namespace Kelto::SceneManagement;
using platform::LogLevel;
using testing_support::SceneWorld;
using testing_support::SceneWorldOptions;

// Checks a fade screen reached through static calls by stepping a simulated world and reading its
// alpha, its covering flag, the completion callbacks and the receiver calls. The fixture steps its
// world until the loader is idle before a test begins, so the first scene's own fade is over by
// then. The last test builds its own world without the fade template. Receivers are registered as
// raw pointers to recorders that live in the test body, so a test that adds one takes it off again
// before it ends.
SceneWorldOptions Idle(bool with_template = true) {
  SceneWorldOptions o;
  o.fade_template = with_template;
  return o;
}

// Holds the log by reference, so the log must be declared before the recorder and outlive it. The
// word is pushed before the throw, which lets a test see that a failing receiver was still called.
struct Recorder : IFadeCallbackReceiver {
  explicit Recorder(std::vector<std::string>& log, bool throws = false)
      : log_(log), throws_(throws) {}
  void OnScreenBeganToGetDark() override {
    log_.push_back("dark");
    if (throws_) throw std::runtime_error("receiver");
  }
  void OnScreenBecameFullyVisible() override { log_.push_back("visible"); }
  std::vector<std::string>& log_;
  bool throws_;
};

class ServiceFadeTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a loader that
  // is still busy.
  void SetUp() override { ASSERT_TRUE(w.StepUntilIdle()); }
  SceneWorld w{Idle()};
};

TEST_F(ServiceFadeTest, TheTemplateGivesTheAgentItsPartsAndStaysHiddenWhenClear) {
  ServiceFade* fade = ServiceFade::Instance();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->children.size(), 1u);
  EXPECT_EQ(fade->default_color, testing_support::kTemplateColor);
  EXPECT_FALSE(ServiceFade::covering());
  // First child of the service canvas: beneath the other service windows.
  EXPECT_EQ(&fade->transform().parent()->GetChild(0), &fade->transform());
}

TEST_F(ServiceFadeTest, AFadeMovesAtConstantSpeedAndCallsBackOnce) {
  int calls = 0;
  auto handle = ServiceFade::FadeScreen(1, 0.5f, Kelto::Action([&] { ++calls; }));
  EXPECT_TRUE(handle);
  EXPECT_TRUE(ServiceFade::covering());
  // Going from 0 to 1 in 0.5 s is a speed of 2 per second, so 0.25 s gives about 0.5. The
  // tolerance allows for time passing in whole frames.
  w.StepSeconds(0.25f);
  EXPECT_NEAR(ServiceFade::alpha(), 0.5f, 0.05f);
  EXPECT_EQ(calls, 0);
  // The total is now 0.75 s, well past the end, so a callback that ran again on a later frame
  // would show in the count.
  w.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(ServiceFade::alpha(), 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ServiceFade::fadeJob(), nullptr);
}

TEST_F(ServiceFadeTest, ANewFadeInterruptsTheRunningOneWhoseCallbackRunsFirst) {
  std::vector<std::string> order;
  ServiceFade::FadeScreen(1, 1, Kelto::Action([&] { order.push_back("first"); }));
  w.StepSeconds(0.2f);
  // A zero duration finishes inside the call, so both callbacks have run by the next line without
  // a step. The interrupted fade still owes its callback, and it must come before the new one's.
  ServiceFade::FadeScreen(0, 0, Kelto::Action([&] { order.push_back("second"); }));
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(w.log().Count(LogLevel::Warning,
                          "Kelto SceneLoader ► ServieFade ► The current "
                          "dimming operation is interrupted to start a new one."),
            1);
  EXPECT_FALSE(ServiceFade::covering());
}

TEST_F(ServiceFadeTest, AFailingInterruptedCallbackIsLoggedAndTheNewFadeRuns) {
  ServiceFade::FadeScreen(1, 1, Kelto::Action([] { throw std::runtime_error("cb"); }));
  w.Step();
  bool second = false;
  // The first callback throws while this call interrupts its fade. Unless the exception is caught
  // there, it would leave FadeScreen and the new fade would not run.
  ServiceFade::FadeScreen(1, 0, Kelto::Action([&] { second = true; }));
  EXPECT_TRUE(second);
  EXPECT_EQ(w.log().Count(LogLevel::Exception, "Service Fade Callback"), 1);
}

TEST_F(ServiceFadeTest, ReceiversHearMilestonesInOrderAndOneFailureSparesTheOthers) {
  std::vector<std::string> a_log, b_log;
  Recorder a(a_log, /*throws=*/true), b(b_log);
  ServiceFade::AddReceiver(&a);
  ServiceFade::AddReceiver(&b);
  // A repeated registration must have no effect: the log expected below holds "dark" once, not
  // twice.
  ServiceFade::AddReceiver(&a);
  ServiceFade::FadeScreen(1, 0, nullptr);
  ServiceFade::FadeScreen(0, 0.1f, nullptr);
  w.StepSeconds(0.3f);
  EXPECT_EQ(a_log, (std::vector<std::string>{"dark", "visible"}));
  EXPECT_EQ(b_log, (std::vector<std::string>{"dark", "visible"}));
  // The recorder throws on "dark" alone, so one logged exception is right, and its later "visible"
  // shows that a failure does not unsubscribe it.
  EXPECT_EQ(w.log().Count(LogLevel::Exception, "ServiceFade"), 1);
  EXPECT_EQ(ServiceFade::FindReceiver<Recorder>(), &a);
  // Removal by type takes off both recorders, since the lookup that follows finds neither a nor b.
  ServiceFade::RemoveReceiver<Recorder>();
  EXPECT_EQ(ServiceFade::FindReceiver<Recorder>(), nullptr);
}

TEST_F(ServiceFadeTest, SetAlphaChangesNeitherActivityNorReceivers) {
  std::vector<std::string> log;
  Recorder r(log);
  ServiceFade::AddReceiver(&r);
  ServiceFade::SetAlpha(1);
  EXPECT_FLOAT_EQ(ServiceFade::alpha(), 1);
  // The covering flag follows fades and not the alpha, so it stays false even with a fully opaque
  // screen.
  EXPECT_FALSE(ServiceFade::covering());
  EXPECT_TRUE(log.empty());
  ServiceFade::RemoveReceiver(&r);
}

TEST_F(ServiceFadeTest, LoadingIndicatorShowsAndHides) {
  ServiceFade::ShowLoadingUI();
  EXPECT_TRUE(ServiceFade::Instance()->children[0]->activeSelf());
  ServiceFade::HideLoadingUI();
  EXPECT_FALSE(ServiceFade::Instance()->children[0]->activeSelf());
}

TEST(ServiceFadeMissingTest, WithoutTheTemplateMilestonesAndCallbacksHappenAtOnce) {
  SceneWorld w(Idle(/*with_template=*/false));
  ASSERT_TRUE(w.StepUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }));
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MainMenu");
  std::vector<std::string> log;
  Recorder r(log);
  ServiceFade::AddReceiver(&r);
  struct Case {
    float alpha;
    std::vector<std::string> heard;
  };
  // The log builds up over the cases: 1 adds "dark", 0 adds "visible", and 0.5 adds nothing, so
  // the last two expect the same list.
  for (const Case& c :
       {Case{1, {"dark"}}, Case{0, {"dark", "visible"}}, Case{0.5f, {"dark", "visible"}}}) {
    bool called = false;
    // There is no handle because no fade runs over time; the callback has already been made
    // despite the duration of one second.
    EXPECT_FALSE(ServiceFade::FadeScreen(c.alpha, 1, Kelto::Action([&] { called = true; })));
    EXPECT_TRUE(called);
    EXPECT_EQ(log, c.heard);
  }
  EXPECT_TRUE(w.log().Contains("FadeScreen"));  // the missing template is named
  ServiceFade::RemoveReceiver(&r);
}

}  // namespace
