// Transitions: the default one, through an empty scene, simulated; their
// configuration, Stop, and the failure paths.
#include "scenes/transition_handler.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/scene/scene.h"
#include "scenes/ads_link.h"
#include "scenes/scene_links.h"
#include "scenes/scene_loader_base.h"
#include "scenes/service_fade.h"
#include "scenes/transition_handler_main.h"
#include "tests/framework/scenes/scene_test_world.h"

namespace {

using namespace Kelto::SceneManagement;
using platform::LogLevel;
using testing_support::SceneWorld;

// Drives the loader through whole transitions and checks them from outside by the current scene,
// the fade's alpha, the recorded events and progress, and the log. The fixture lets the first
// scene finish and then empties the recorders, so their entries belong to the switch under test. A
// test starts a switch, sets up the returned handler before the first step, and then steps frames
// until the loader is idle. Advertisement cases work through a shared fullscreen flag, which an
// offer or callback raises and the test lowers.
class TransitionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(w.StepUntilIdle());
    w.events.clear();
    w.progress.clear();
  }
  // Gives the position of the first match, or -1 if the event did not happen, so comparing two
  // results tells which event came first.
  int Index(const std::string& event) const {
    auto it = std::find(w.events.begin(), w.events.end(), event);
    return it == w.events.end() ? -1 : static_cast<int>(it - w.events.begin());
  }
  SceneWorld w;
};

TEST_F(TransitionTest, DefaultTransitionObscuresLoadsActivatesAndClears) {
  // A negative duration asks for the default; the configuration test below sees the fade-in
  // resolve to 0.5 s.
  auto h = SceneLoaderBase::SwitchToScene("Map", -1);
  ASSERT_TRUE(h);
  w.Step();  // preparation: the fade starts
  EXPECT_TRUE(ServiceFade::covering());
  EXPECT_LT(ServiceFade::alpha(), 1);
  w.StepSeconds(0.25f);
  EXPECT_TRUE(w.events.empty());  // still fading out
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Map");
  EXPECT_FLOAT_EQ(ServiceFade::alpha(), 0);
  const int obscured = Index("obscured");
  const int active = Index("active Map");
  ASSERT_GE(obscured, 0);
  ASSERT_GT(active, obscured);
  // An entry after "obscured" is certain to exist, because the assertion above found "active Map"
  // behind it. The event is the bare word; its value is in the separate progress list.
  EXPECT_EQ(w.events[static_cast<size_t>(obscured) + 1], "progress");
  EXPECT_FLOAT_EQ(w.progress.front(), 0.01f);
  // A sorted list means that the reported progress did not fall back at any point.
  EXPECT_TRUE(std::is_sorted(w.progress.begin(), w.progress.end()));
  EXPECT_FLOAT_EQ(w.progress.back(), 1.0f);
  EXPECT_EQ(w.log().Count("Kelto SceneLoader ► Complete TransitionHandlerMain: Map"), 1);
}

TEST_F(TransitionTest, ZeroDurationFadesAtOnceAndObscuresInThePreparationStep) {
  SceneLoaderBase::SwitchToScene("Map", 0);
  // One step is enough: with no time to fade, the screen is fully covered and the obscured event
  // is raised within this frame.
  w.Step();
  EXPECT_FLOAT_EQ(ServiceFade::alpha(), 1);
  EXPECT_EQ(Index("obscured"), 0);
  ASSERT_TRUE(w.StepUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }));
  EXPECT_FLOAT_EQ(ServiceFade::alpha(), 0);
  EXPECT_FALSE(ServiceFade::covering());
}

TEST_F(TransitionTest, HeldActivationStaysOpaqueAt095UntilAllowed) {
  auto h = SceneLoaderBase::SwitchToScene("Map", -1);
  // Set before the first step, so the hold is in place before the scene can load. Progress then
  // stops at 0.95, and the rest comes with the activation.
  h->AllowSceneActivation(false);
  w.StepSeconds(3);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MainMenu");
  EXPECT_FLOAT_EQ(ServiceFade::alpha(), 1);
  EXPECT_FLOAT_EQ(w.progress.back(), 0.95f);
  EXPECT_TRUE(w.log().Contains("Allow scene activation state changed to False"));
  h->AllowSceneActivation();
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Map");
  EXPECT_FLOAT_EQ(w.progress.back(), 1.0f);
}

TEST_F(TransitionTest, AnimationDurationStretchesTheLoadStep) {
  // With zero fades the two seconds below are the whole wait: the loader is still busy at 1.8 s
  // and done by 2.3 s.
  auto h = SceneLoaderBase::SwitchToScene("Map", 0);
  h->AnimationDuration(2);
  w.StepSeconds(1.8f);
  // The scene is loaded long before; the screen stays covered for the rest.
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_FLOAT_EQ(ServiceFade::alpha(), 1);
  w.StepSeconds(0.5f);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Map");
}

TEST_F(TransitionTest, FadeColourTransparentBlackMeansTheTemplateColour) {
  struct Case {
    platform::Color given;
    platform::Color drawn;
  };
  const platform::Color red{1, 0, 0, 1};
  for (const Case& c :
       {Case{platform::Color::Clear(), testing_support::kTemplateColor}, Case{red, red}}) {
    auto h = SceneLoaderBase::SwitchToScene("Map", -1);
    h->FadeColor(c.given);
    // The colour is read while the fade is running, before the transition has ended. The second
    // case switches from Map to Map and still runs a full transition.
    w.StepSeconds(0.2f);
    ASSERT_NE(ServiceFade::Instance(), nullptr);
    EXPECT_EQ(ServiceFade::Instance()->background->color(), c.drawn);
    ASSERT_TRUE(w.StepUntilIdle());
  }
}

TEST_F(TransitionTest, StopDuringLoadingClearsAtOnceAndLeavesTheLoaderIdle) {
  auto h = SceneLoaderBase::SwitchToScene("Map", -1);
  // Holding the activation keeps the load pending, so that after one second Stop meets a load that
  // has started but not finished.
  h->AllowSceneActivation(false);
  w.StepSeconds(1);
  ASSERT_TRUE(h->loadStarted());
  // No step follows before the checks, so the loader must be released and the fade cleared inside
  // the call itself.
  TransitionHandler::Stop();
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_FLOAT_EQ(ServiceFade::alpha(), 0);
  EXPECT_TRUE(w.log().Contains("Stop transition action"));
  // The loader takes the next switch (the stopped load is let through, as
  // the engine cannot cancel it).
  EXPECT_TRUE(SceneLoaderBase::SwitchToScene("Game1", -1));
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Game1");
}

TEST_F(TransitionTest, StopWhileFadingOutLoadsNothing) {
  SceneLoaderBase::SwitchToScene("Map", -1);
  w.StepSeconds(0.2f);
  TransitionHandler::Stop();
  // Two more seconds are enough for a switch that was still alive to reach Map, so staying in
  // MainMenu shows that nothing was left running.
  w.StepSeconds(2);
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MainMenu");
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(Index("obscured"), -1);
}

TEST_F(TransitionTest, AMissingTargetFallsBackToTheFirstScene) {
  // The test moves to Map first, because otherwise still being in MainMenu would look the same as
  // a fallback to it.
  SceneLoaderBase::SwitchToScene("Map", -1);
  ASSERT_TRUE(w.StepUntilIdle());
  SceneLoaderBase::SwitchToScene("Nowhere", -1);
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MainMenu");
  EXPECT_TRUE(w.log().Contains("Complete TransitionHandlerMain: MainMenu"));
}

TEST(TransitionFailureTest, AMissingFirstSceneWarnsAndReleasesTheLoader) {
  testing_support::SceneWorldOptions o;
  o.settings_json = R"({"scene_loader_debug": true, "first_scene_name": "Gone"})";
  SceneWorld w(o);
  int warnings = 0;
  // The hook is set after the world is built and before any step; the failed load is met during
  // the steps below.
  SceneLinks::Get().show_no_connection = [&] { ++warnings; };
  w.StepSeconds(3);
  EXPECT_EQ(w.log().Count(LogLevel::Error, "First scene Gone are not found."), 1);
  // The missing scene must raise a single warning, not one for every frame or try.
  EXPECT_EQ(warnings, 1);
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_FLOAT_EQ(ServiceFade::alpha(), 0);
  EXPECT_FALSE(w.log().Contains("Complete TransitionHandlerMain"));
  // A later switch is accepted and reaches its scene.
  ASSERT_TRUE(SceneLoaderBase::SwitchToScene("Map", -1));
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Map");
}

TEST_F(TransitionTest, ViaEmptyUnloadsTheOldSceneBeforeLoading) {
  std::vector<std::string> seen;
  w.scenes().sceneUnloaded += [&](platform::Scene& s) { seen.push_back("unloaded " + s.name()); };
  w.scenes().sceneLoaded +=
      [&](platform::Scene& s, platform::LoadSceneMode) { seen.push_back("loaded " + s.name()); };
  SceneLoaderBase::SwitchViaEmpty("Map");
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Map");
  // The empty scene is called None. The old scene is unloaded first, and None is gone by the time
  // Map reports that it is loaded.
  EXPECT_EQ(seen, (std::vector<std::string>{"unloaded MainMenu", "unloaded None", "loaded Map"}));
  EXPECT_TRUE(w.log().Contains("Prepare transition via empty"));
  EXPECT_TRUE(w.log().Contains("Load empty scene"));
  EXPECT_TRUE(w.log().Contains("Complete TransitionViaEmpty: Map"));
  EXPECT_FLOAT_EQ(w.progress.back(), 1.0f);
}

// Listed for None, the empty scene, so it is asked in the middle of a switch via empty. It raises
// the fullscreen flag and leaves the test to lower it.
class AdsOffer : public ISceneOffer {
 public:
  bool IsEmpty() override { return false; }
  bool IsValid() override { return true; }
  int32_t priority() override { return -300; }
  OfferReply TryShow(const std::string&, const std::string&) override {
    AdsLink::SetFullscreenVisible(true);
    return OfferReply::ShowWithAds;
  }
  std::vector<std::string> ScenesList() override { return {"None"}; }
  std::string OfferScene() override { return {}; }
};

TEST_F(TransitionTest, ViaEmptyShowsAnAdvertisementOverTheEmptySceneThenCoversAgain) {
  SceneLoaderBase::AddOffer(std::make_shared<AdsOffer>());
  SceneLoaderBase::SwitchViaEmpty("Map");
  ASSERT_TRUE(w.StepUntil([] { return AdsLink::IsFullscreenVisible(); }));
  w.Step(10);
  // While the advertisement is up, the loader waits in the empty scene with the fade cleared, so
  // the fade does not cover the advertisement.
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "None");
  EXPECT_FLOAT_EQ(ServiceFade::alpha(), 0);
  AdsLink::SetFullscreenVisible(false);
  // The cover is back at once, with no step in between, so no frame shows the bare empty scene
  // after the advertisement closes.
  EXPECT_FLOAT_EQ(ServiceFade::alpha(), 1);
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Map");
}

TEST_F(TransitionTest, SimulatedTransitionKeepsTheSceneAndReportsAfterCompleting) {
  std::vector<std::string> order;
  SceneLoaderBase::OnScreenObscured() += Kelto::Action([&] { order.push_back("obscured"); });
  auto h = SceneLoaderBase::SimulateTransition(
      Kelto::Action([&] {
        // The text depends on the loader's state at the moment of the call, so the plain "changed"
        // expected below proves that the loader was already released.
        order.push_back(SceneLoaderBase::IsLoadingLevel() ? "changed while running" : "changed");
      }),
      nullptr, 0.3f);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->target_scene, "Simulation-Scene");
  EXPECT_FLOAT_EQ(h->fade_out_duration, 0.3f);
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_EQ(order, (std::vector<std::string>{"obscured", "changed"}));
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MainMenu");
  EXPECT_EQ(Index("active Map"), -1);
  EXPECT_TRUE(w.log().Contains("Complete SimulationTransitionHandler: Simulation-Scene"));
  EXPECT_TRUE(w.log().Contains("Simulation call Screen Changed event"));
}

TEST_F(TransitionTest, SimulatedTransitionWaitsForTheAdvertisementItAsksFor) {
  struct Case {
    bool starts;  // whether the request brings an advertisement up
  };
  // With an advertisement up, the loader is still busy after two seconds and ends once the flag is
  // lowered. Without one it must finish by itself, or a request that brings nothing up would block
  // the loader for good.
  for (const Case c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.starts);
    int asked = 0;
    SceneLoaderBase::SimulateTransition(nullptr, Kelto::Action([&] {
                                          ++asked;
                                          if (c.starts) AdsLink::SetFullscreenVisible(true);
                                        }),
                                        0.2f);
    w.StepSeconds(2);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(SceneLoaderBase::IsLoadingLevel(), c.starts);
    AdsLink::SetFullscreenVisible(false);
    ASSERT_TRUE(w.StepUntilIdle());
  }
}

TEST_F(TransitionTest, ConfigurationResolvesNegativeDurationsAndLogsItsSwitches) {
  // The duration of 2 given here is replaced by the setters below: the negative fade-in resolves
  // to its default of 0.5 s, and the 1 is taken as it is.
  auto h = SceneLoaderBase::SwitchToScene("Map", 2);
  h->FadeInDuration(-1).FadeOutDuration(1).VisibleLoading(false).HandleILoadable(false);
  h->AllowScreenObscuredEvent(false);
  EXPECT_FLOAT_EQ(h->fade_in_duration, 0.5f);
  EXPECT_FLOAT_EQ(h->fade_out_duration, 1.0f);
  EXPECT_TRUE(w.log().Contains("Set Wait of allowance to complete transition"));
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_EQ(Index("obscured"), -1);  // the event was disallowed
  // Disallowing the event holds back the event alone; the switch itself still reaches its scene.
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Map");
}

}  // namespace
