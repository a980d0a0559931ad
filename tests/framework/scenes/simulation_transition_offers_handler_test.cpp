// The simulated transition that asks the offers: an offer scene shown on top
// of the current scene and removed after the offer completes, the
// interstitial it waits for, loadables and the screen-changed call.
#include "scenes/simulation_transition_offers_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "scenes/ads_link.h"
#include "scenes/loadable_object.h"
#include "scenes/scene_loader_base.h"
#include "scenes/scene_offer_base.h"
#include "scenes/service_fade.h"
#include "tests/framework/scenes/scene_test_world.h"

namespace {

using namespace Kelto::SceneManagement;
using testing_support::SceneWorld;
using testing_support::SceneWorldOptions;

// Checks a simulated transition, which goes through the steps of a scene switch while the current
// scene stays loaded. A test builds an unstarted world, settles it in the first scene, starts the
// simulation and steps until the loader is idle; a counter in the fixture shows when the
// screen-changed call came. Offers registered with the loader shape the middle part: one puts a
// scene on top, the other raises a fullscreen advertisement, and the loader stays busy until that
// is over.
SceneWorldOptions Unstarted() {
  SceneWorldOptions o;
  o.start = false;
  return o;
}

// Names a scene of its own and records each question as "current->target", so a test can see how
// often it was asked and with which names.
class Redirect : public SceneOfferBase {
 public:
  int32_t priority() override { return 50; }
  std::string OfferScene() override { return "RateMeScene"; }
  std::vector<std::string> ScenesList() override { return {"Game1"}; }
  OfferReply OnShow(const std::string& current) override {
    asked.push_back(current + "->" + target_scene());
    return reply;
  }
  OfferReply reply = OfferReply::ShownNoAds;
  std::vector<std::string> asked;
};

// Raises the fullscreen flag when asked and leaves it up, so the test must lower it to let the
// transition end. It reports itself as not empty although its scene name and its scene list are
// both empty.
class Ads : public SceneOfferBase {
 public:
  int32_t priority() override { return -300; }
  bool IsEmpty() override { return false; }
  std::string OfferScene() override { return {}; }
  std::vector<std::string> ScenesList() override { return {}; }
  OfferReply TryShow(const std::string&, const std::string&) override {
    AdsLink::SetFullscreenVisible(true);
    return OfferReply::ShowWithAds;
  }
};

class SimulationOffersTest : public ::testing::Test {
 protected:
  // A failed assertion here leaves this helper and not the calling test, which goes on with the
  // failure recorded.
  void Settle(SceneWorld& w) {
    w.Boot();
    ASSERT_TRUE(w.StepUntilIdle());
  }
  // The callback captures the fixture, which outlives the world built inside the test body, so a
  // late call still finds the counter.
  SceneLoaderBase::Handler Simulate(const std::string& name) {
    return SceneLoaderBase::SimulateTransition(name, Kelto::Action([this] { ++changed; }), 0.1f);
  }
  int changed = 0;
};

TEST_F(SimulationOffersTest, AnOfferSceneIsShownOnTopAndRemovedAfterTheOffer) {
  SceneWorld w(Unstarted());
  Settle(w);
  auto offer = std::make_shared<Redirect>();
  SceneLoaderBase::AddOffer(offer);
  auto h = Simulate("Game1");
  ASSERT_TRUE(h);
  EXPECT_EQ(h->target_scene, "Game1");
  auto* sim = dynamic_cast<SimulationTransitionOffersHandler*>(h.get());
  ASSERT_TRUE(sim);
  ASSERT_TRUE(w.StepUntil([&] { return sim->offerSceneShown() && !ServiceFade::covering(); }, 5));
  // Asked as when leaving the named scene, for the simulation target.
  EXPECT_EQ(offer->asked, (std::vector<std::string>{"Game1->Game1"}));
  // The suspended name is the simulation's and not MainMenu, although MainMenu is the scene that
  // stays loaded underneath.
  EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "Simulation-Scene");
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "RateMeScene");
  EXPECT_NE(w.scenes().GetSceneByName("MainMenu"), nullptr);  // still underneath
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());             // running while the offer is shown
  // The running handler is handed back rather than a new one, and its target is still Game1 when
  // checked after the end.
  EXPECT_EQ(SceneLoaderBase::SwitchToScene("Map", 0.1f), h);  // a switch waits its turn
  // Thirty frames with the offer open must not bring the screen-changed call; it waits for the
  // offer to complete.
  w.Step(30);
  EXPECT_EQ(changed, 0);

  offer->OnComplete();
  EXPECT_TRUE(w.log().Contains("Complete offer"));
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MainMenu");
  EXPECT_EQ(w.scenes().GetSceneByName("RateMeScene"), nullptr);
  EXPECT_EQ(h->target_scene, "Game1");
  EXPECT_EQ(changed, 1);
  EXPECT_TRUE(w.log().Contains("Simulation call Screen Changed event"));
}

TEST_F(SimulationOffersTest, WithoutAnOfferItRunsTheLoadablesAndCompletes) {
  SceneWorld w(Unstarted());
  Settle(w);
  int steps = 0;
  // The counter is passed as a parameter because parameters are copied into the coroutine frame,
  // while a lambda's captures stay in the lambda object and would depend on its lifetime.
  auto routine = [](int* n) -> platform::Routine {
    for (int i = 0; i < 3; ++i) {
      ++*n;
      co_yield nullptr;
    }
  };
  auto work = std::make_shared<LoadableObject::LoadableEnumerator>(
      std::make_shared<platform::Routine>(routine(&steps)), "work");
  // The work is registered before the simulation starts, so that the transition finds it and waits
  // for its three steps.
  work->LoadForNextScene();
  ASSERT_TRUE(Simulate("Map"));
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_EQ(steps, 3);
  EXPECT_TRUE(work->isDone());
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MainMenu");
  // The simulated name is recorded as the previous scene although Map was not loaded and the
  // current scene did not change.
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "Map");
}

TEST_F(SimulationOffersTest, AnInterstitialIsWaitedFor) {
  SceneWorld w(Unstarted());
  Settle(w);
  SceneLoaderBase::AddOffer(std::make_shared<Ads>());
  ASSERT_TRUE(Simulate("Map"));
  // Two seconds are far more than the 0.1 s fade needs, so a loader that is still busy is waiting
  // for the advertisement.
  w.StepSeconds(2);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(changed, 0);
  AdsLink::SetFullscreenVisible(false);
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_EQ(changed, 1);
}

TEST_F(SimulationOffersTest, AFailingScreenChangedCallIsLogged) {
  SceneWorld w(Unstarted());
  Settle(w);
  // The loader is called directly here because the helper's callback counts, and this one has to
  // throw.
  ASSERT_TRUE(SceneLoaderBase::SimulateTransition(
      "Map", Kelto::Action([] { throw std::runtime_error("listener"); }), 0.1f));
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_TRUE(w.log().Contains("On Screen Changed"));
  // The exception must not leave the transition registered as running, or later switches would be
  // held up.
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
}

}  // namespace
