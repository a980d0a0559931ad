// The game's offers in the registry: the screen kept awake for the run, and
// the interstitial between scenes except after the menu.
#include "game/offers/scene_offers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/kelto_ads.h"
#include "game/offers/interstitial_ads_offer.h"
#include "game/offers/sleepless_scene_offer.h"
#include "platform/device/device.h"
#include "scenes/initialize_scene_offer_attribute.h"
#include "scenes/scene_loader_base.h"
#include "tests/framework/common/framework_world.h"

namespace {

using Kelto::KeltoAds;
using Kelto::SceneManagement::SceneLoaderBase;
using testing_support::FrameworkWorld;
using testing_support::FrameworkWorldOptions;

// Start is left off so that the fixture can fill the offer registry first.
FrameworkWorldOptions GameScenes() {
  FrameworkWorldOptions o;
  o.scenes = {"MainMenu", "Map", "Game1", "LivingRoom", "RateMeScene"};
  o.start = false;
  return o;
}

class GameOffersTest : public ::testing::Test {
 protected:
  GameOffersTest() : w(GameScenes()) {
    // Empties the static registry first, so that just this registration counts.
    Kelto::SceneManagement::InitializeSceneOfferAttribute::Clear();
    Game::RegisterSceneOffers();
    // Puts the static device value back, so that kNeverSleep seen later must come from this run.
    platform::Device::sleepTimeout(platform::Device::kSystemSetting);
    w.Start();
    // Waits for loading to begin before waiting for its end. Otherwise the second condition could
    // hold at once, before the first load has started.
    w.StepUntil([] { return SceneLoaderBase::IsLoadingLevel(); }, 1);
    w.StepUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5);
  }
  ~GameOffersTest() override { Kelto::SceneManagement::InitializeSceneOfferAttribute::Clear(); }
  bool Switch(const std::string& scene) {
    if (!SceneLoaderBase::SwitchToScene(scene, 0.1f)) return false;
    return w.StepUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5);
  }
  FrameworkWorld w;
};

TEST_F(GameOffersTest, TheScreenNeverSleepsFromTheFirstSceneChangeOn) {
  ASSERT_EQ(SceneLoaderBase::GetCurrentSceneName(), "MainMenu");
  EXPECT_EQ(platform::Device::sleepTimeout(), platform::Device::kNeverSleep);
  // The offer has done its work and is gone from the registry by now, yet the setting must survive
  // the later switches.
  EXPECT_EQ(SceneLoaderBase::FindOffer<Game::SleeplessSceneOffer>(), nullptr);
  ASSERT_NE(SceneLoaderBase::FindOffer<Game::InterstitialAdsOffer>(), nullptr);
  EXPECT_EQ(SceneLoaderBase::FindOffer<Game::InterstitialAdsOffer>()->priority(), -300);
  for (const char* scene : {"LivingRoom", "Map", "Game1"}) {
    ASSERT_TRUE(Switch(scene));
    EXPECT_EQ(platform::Device::sleepTimeout(), platform::Device::kNeverSleep) << scene;
  }
}

// The rows form one walk: each starts in the scene where the previous one ended, so they cannot be
// reordered freely.
TEST_F(GameOffersTest, InterstitialBetweenScenesButNotAfterTheMenu) {
  struct Case {
    std::string from, to;
    // armed makes an interstitial available before the switch, and shown says whether it must
    // appear.
    bool armed, shown;
  };
  const std::vector<Case> cases = {
      {"MainMenu", "Map", true, false},  // leaving the menu: never asked
      {"Map", "Game1", true, true},
      {"Game1", "Map", false, false},  // none available: straight on
      {"Map", "RateMeScene", true, true},
      {"RateMeScene", "Map", true, false},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(SceneLoaderBase::GetCurrentSceneName(), c.from);
    if (c.armed) KeltoAds::SimulateInterstitial();
    ASSERT_TRUE(SceneLoaderBase::SwitchToScene(c.to, 0.1f));
    if (c.shown) {
      ASSERT_TRUE(w.StepUntil([] { return KeltoAds::IsFullscreenVisible(); }, 2)) << c.from;
      // Far longer than the 0.1 s given to the switch, so staying put shows that the ad is what
      // holds it.
      w.StepSeconds(2);
      EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), c.from);  // waits for the close
      KeltoAds::CloseFullscreen();
    }
    ASSERT_TRUE(w.StepUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 5));
    EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), c.to);
    // An ad that was available but not shown must still be armed. MainMenu to Map gives true &&
    // !false, so true; Map to Game1 gives true && !true, so false.
    EXPECT_EQ(KeltoAds::interstitialArmed(), c.armed && !c.shown) << c.from << "->" << c.to;
    // Keeps an unused ad from leaking into the next row, where it could appear unasked.
    if (KeltoAds::interstitialArmed()) KeltoAds::Reset();  // disarm; the link stays
  }
}

}  // namespace
