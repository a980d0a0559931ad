// Scene offers: show conditions, the redirect to the offer scene and the way
// back to the interrupted target, the interval, priorities, the sleepless
// screen and the interstitial.
#include "scenes/scene_offer_base.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "scenes/ads_link.h"
#include "scenes/interstitial_offer_base.h"
#include "scenes/scene_loader_base.h"
#include "scenes/sleepless_scene_base_offer.h"
#include "tests/framework/scenes/scene_test_world.h"

namespace {

using namespace Kelto::SceneManagement;
using platform::LogLevel;
using platform::NetworkReachability;
using testing_support::SceneWorld;
using testing_support::SceneWorldOptions;

// Keeps start-up from running inside the constructor; the fixture's Settle() boots the world
// instead.
SceneWorldOptions Unstarted() {
  SceneWorldOptions o;
  o.start = false;
  return o;
}

// Redirects to "RateMeScene" when leaving "Game1".
class RedirectOffer : public SceneOfferBase {
 public:
  explicit RedirectOffer(std::string scene = "RateMeScene",
                         std::vector<std::string> list = {"Game1"})
      : scene_(std::move(scene)), list_(std::move(list)) {}
  // Higher than the Interstitial's -300, so this offer is asked before it.
  int32_t priority() override { return 50; }
  std::string OfferScene() override { return scene_; }
  std::vector<std::string> ScenesList() override { return list_; }
  // Reached only after the conditions in TryShow have passed, so shown counts real chances to
  // show. With skip set the call is still recorded, but the walk goes on to the next offer;
  // otherwise the base class does the redirect.
  OfferReply OnShow(const std::string& current) override {
    shown.push_back(current);
    return skip ? OfferReply::Skipped : SceneOfferBase::OnShow(current);
  }
  bool OnClose() override {
    ++closed;
    return true;
  }

  std::vector<std::string> shown;
  bool skip = false;
  int closed = 0;

 private:
  std::string scene_;
  std::vector<std::string> list_;
};

// The list works the other way round from RedirectOffer's: leaving MainMenu, which is listed,
// shows nothing, while leaving unlisted scenes such as Map does.
class Interstitial : public InterstitialOfferBase {
 public:
  int32_t priority() override { return -300; }
  std::vector<std::string> ScenesList() override { return {"MainMenu"}; }
};

class SceneOfferBaseTest : public ::testing::Test {
 protected:
  // A failed ASSERT in a helper like this one returns from the helper only, and the calling test
  // carries on.
  void Settle(SceneWorld& w) {
    w.Boot();
    ASSERT_TRUE(w.StepUntilIdle());
  }
  // Idle does not mean that the requested scene is current: after a redirect this returns in the
  // offer scene.
  void Switch(SceneWorld& w, const std::string& scene) {
    ASSERT_TRUE(SceneLoaderBase::SwitchToScene(scene, 0.1f));
    ASSERT_TRUE(w.StepUntilIdle());
  }
  // Interstitial requests start one that stays until closed.
  void ArmAds() {
    // Call this after the world is constructed, because its constructor resets AdsLink. Capturing
    // this is sound, since the world is local to the test body and its destructor drops the
    // callback before the fixture goes.
    AdsLink::SetInterstitialRequest([this] {
      ++ads_requests;
      AdsLink::SetFullscreenVisible(true);
      return true;
    });
  }
  int ads_requests = 0;
};

TEST_F(SceneOfferBaseTest, ConditionsOfTryShow) {
  SceneWorld w(Unstarted());
  Settle(w);
  struct Case {
    const char* name;
    std::string current, target;
    bool network, same_scene_allowed;
    OfferReply reply;
  };
  const std::vector<Case> cases = {
      {"leaving a listed scene", "Game1", "Map", true, false, OfferReply::ShownNoAds},
      {"not a listed scene", "Map", "Game1", true, false, OfferReply::Skipped},
      {"no connection", "Game1", "Map", false, false, OfferReply::Skipped},
      {"from the offer scene", "RateMeScene", "Map", true, true, OfferReply::Skipped},
      {"to the offer scene", "Game1", "RateMeScene", true, true, OfferReply::Skipped},
      {"same scene", "Game1", "Game1", true, false, OfferReply::Skipped},
      {"same scene allowed", "Game1", "Game1", true, true, OfferReply::ShownNoAds},
  };
  for (const Case& c : cases) {
    // A new offer for each row keeps the show interval of one row from affecting the next.
    RedirectOffer offer;
    offer.allowOnSameScene = c.same_scene_allowed;
    w.SetReachability(c.network ? NetworkReachability::ReachableViaLocalAreaNetwork
                                : NetworkReachability::NotReachable);
    EXPECT_EQ(offer.TryShow(c.current, c.target), c.reply) << c.name;
  }
  // Just the row that targets the offer scene logs this error; starting from the offer scene is
  // skipped without it.
  EXPECT_EQ(w.log().Count(LogLevel::Error,
                          "You can't call transition to RateMeScene! You must "
                          "configure offer handler in CustomSettings scripts."),
            1);
}

TEST_F(SceneOfferBaseTest, EmptyWithoutScenesOrWithoutAnOfferSceneInTheBuild) {
  SceneWorld w(Unstarted());
  Settle(w);
  struct Case {
    std::string scene;
    std::vector<std::string> list;
    bool empty;
  };
  const std::vector<Case> cases = {
      {"RateMeScene", {"Game1"}, false}, {"RateMeScene", {}, true},    {"", {"Game1"}, true},
      {"None", {"Game1"}, true},         {"Nowhere", {"Game1"}, true},
  };
  // An empty name, "None" and a scene outside the build all make the offer empty, and so does an
  // empty scene list. None of them makes it invalid.
  for (const Case& c : cases) {
    RedirectOffer offer(c.scene, c.list);
    EXPECT_EQ(offer.IsEmpty(), c.empty) << "'" << c.scene << "'";
    EXPECT_TRUE(offer.IsValid());
  }
  auto empty = std::make_shared<RedirectOffer>("Nowhere");
  // An empty offer is turned away when added, so the lookup finds nothing.
  SceneLoaderBase::AddOffer(empty);
  EXPECT_EQ(SceneLoaderBase::FindOffer<RedirectOffer>(), nullptr);
}

TEST_F(SceneOfferBaseTest, RedirectToTheOfferSceneAndOnToTheInterruptedTarget) {
  SceneWorld w(Unstarted());
  Settle(w);
  Switch(w, "Game1");
  auto offer = std::make_shared<RedirectOffer>();
  SceneLoaderBase::AddOffer(offer);
  // Ends idle in RateMeScene, with Map kept as the suspended scene that OnComplete() later takes
  // as its target.
  Switch(w, "Map");
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "RateMeScene");
  EXPECT_EQ(SceneLoaderBase::GetSuspendedSceneName(), "Map");
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "Game1");
  EXPECT_EQ(offer->shown, (std::vector<std::string>{"Game1"}));

  // Closes the offer and only starts the switch to Map, so frames still have to be stepped before
  // the scene changes.
  offer->OnComplete();
  EXPECT_TRUE(w.log().Contains("Complete Offer and continue load: Map"));
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Map");
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "Game1");  // the offer scene is not stored
  EXPECT_EQ(offer->closed, 1);
}

TEST_F(SceneOfferBaseTest, ShownAtMostOncePerIntervalAfterItCompleted) {
  SceneWorld w(Unstarted());
  Settle(w);
  auto offer = std::make_shared<RedirectOffer>();
  SceneLoaderBase::AddOffer(offer);
  // Passes through Game1 to Map and tells whether the offer stepped in. After a redirect it also
  // completes the offer, so each round ends in Map and the interval counts from that completion.
  auto leave_game = [&] {
    Switch(w, "Game1");
    Switch(w, "Map");
    const bool redirected = SceneLoaderBase::GetCurrentSceneName() == "RateMeScene";
    if (redirected) {
      offer->OnComplete();
      // ASSERT_TRUE cannot be used here, because it returns void and the lambda returns bool.
      EXPECT_TRUE(w.StepUntilIdle());
    }
    return redirected;
  };
  EXPECT_TRUE(leave_game());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Map");
  EXPECT_FALSE(leave_game());  // within 65 s of the completed show
  w.StepSeconds(SceneOfferBase::default_interval);
  EXPECT_TRUE(leave_game());
  // Three rounds but two entries: the interval is checked before OnShow, so the blocked round
  // leaves no trace.
  EXPECT_EQ(offer->shown.size(), 2u);
}

TEST_F(SceneOfferBaseTest, HighestPriorityIsAskedFirstAndARedirectEndsTheRound) {
  SceneWorld w(Unstarted());
  Settle(w);
  ArmAds();
  auto redirect = std::make_shared<RedirectOffer>();
  SceneLoaderBase::AddOffer(std::make_shared<Interstitial>());
  SceneLoaderBase::AddOffer(redirect);
  Switch(w, "Game1");  // leaving MainMenu: neither is shown
  EXPECT_EQ(ads_requests, 0);
  Switch(w, "Map");
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "RateMeScene");
  EXPECT_EQ(ads_requests, 0);  // never asked after the redirect

  redirect->skip = true;
  // Calls the loader directly because Switch() waits for idle, which cannot come while the
  // advertisement is open.
  ASSERT_TRUE(SceneLoaderBase::SwitchToScene("Game1", 0.1f));  // leaving it: the interstitial
  w.StepSeconds(2);
  EXPECT_EQ(ads_requests, 1);
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "RateMeScene");  // waits for the close
  AdsLink::SetFullscreenVisible(false);
  ASSERT_TRUE(w.StepUntilIdle());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Game1");
}

TEST_F(SceneOfferBaseTest, InterstitialConditions) {
  SceneWorld w(Unstarted());
  Settle(w);
  Interstitial offer;
  EXPECT_FALSE(offer.IsEmpty());
  EXPECT_TRUE(offer.IsValid());
  EXPECT_EQ(offer.OfferScene(), "");
  struct Case {
    std::string current;
    bool started;
    OfferReply reply;
  };
  const std::vector<Case> cases = {
      {"InitScene", true, OfferReply::Skipped}, {"MainMenu", true, OfferReply::Skipped},
      {"Map", true, OfferReply::ShowWithAds},   {"Map", false, OfferReply::Skipped},
      {"Game1", true, OfferReply::ShowWithAds},
  };
  w.SetReachability(NetworkReachability::NotReachable);  // not its condition
  for (const Case& c : cases) {
    // The callback's result says whether an advertisement started. On false the offer answers
    // Skipped, so the transition does not wait for a close that will never come.
    AdsLink::SetInterstitialRequest([&] { return c.started; });
    EXPECT_EQ(offer.TryShow(c.current, "Map"), c.reply) << c.current;
  }
}

TEST_F(SceneOfferBaseTest, CompletingWithNothingToReturnToIsRefused) {
  SceneWorld w(Unstarted());
  Settle(w);
  RedirectOffer offer;
  // No redirect came before, so there is no suspended scene to go on to. The switch is refused and
  // the loader stays idle, yet OnClose has still run once.
  offer.OnComplete();
  EXPECT_TRUE(w.log().Contains("Switch to Null scene is impossible!"));
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(offer.closed, 1);
}

class Sleepless : public SleeplessSceneBaseOffer {
 public:
  explicit Sleepless(std::vector<std::string> list, bool never = false)
      : list_(std::move(list)), never_(never) {}
  std::vector<std::string> ScenesList() override { return list_; }
  bool IsNeverSleepScreen() override { return never_; }

 private:
  std::vector<std::string> list_;
  bool never_;
};

TEST_F(SceneOfferBaseTest, SleeplessScreenRules) {
  SceneWorld w(Unstarted());
  Settle(w);
  using platform::Device;
  EXPECT_EQ(Sleepless({"Map"}).priority(), 80);

  // The timeout belongs to the device and outlives each offer, so each block sets a known value
  // first.
  Device::sleepTimeout(Device::kSystemSetting);
  // IsEmpty has a side effect here: with the never-sleep flag it switches sleeping off for good
  // and reports empty, so no per-scene handling is needed.
  EXPECT_TRUE(Sleepless({}, true).IsEmpty());
  EXPECT_EQ(Device::sleepTimeout(), Device::kNeverSleep);

  Device::sleepTimeout(Device::kSystemSetting);
  EXPECT_TRUE(Sleepless({}).IsEmpty());
  EXPECT_FALSE(Sleepless({"Map"}).IsEmpty());
  EXPECT_EQ(Device::sleepTimeout(), Device::kSystemSetting);  // left alone
  // The validity check also touches the timeout: after these two calls it is 60, where the IsEmpty
  // calls above had left the system setting.
  EXPECT_TRUE(Sleepless({"Map"}).IsValid());
  EXPECT_FALSE(Sleepless({}).IsValid());
  EXPECT_EQ(Device::sleepTimeout(), 60);

  struct Case {
    std::string current, target;
    int before, after;
  };
  // Entering a listed scene keeps the screen on and leaving it restores 60. The last row starts
  // from 5, a value the offer does not set in the other rows, so any write would be noticed.
  const std::vector<Case> cases = {
      {"MainMenu", "Map", 60, Device::kNeverSleep},
      {"Map", "Game1", Device::kNeverSleep, 60},
      {"Map", "Map", 5, 5},  // same scene: unchanged
  };
  Sleepless offer({"Map"});
  for (const Case& c : cases) {
    Device::sleepTimeout(c.before);
    // The offer works through the timeout alone and answers Skipped in each row, so it does not
    // stop other offers from being asked.
    EXPECT_EQ(offer.TryShow(c.current, c.target), OfferReply::Skipped);
    EXPECT_EQ(Device::sleepTimeout(), c.after) << c.current << "->" << c.target;
  }
}

}  // namespace
