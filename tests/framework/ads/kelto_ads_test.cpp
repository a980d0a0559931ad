/*
 * Checks the ad state that the game sees: fullscreen ads opening and closing, banner requests and
 * the muted flag. Calls go to KeltoAds directly or through AdsLink, and the fixture records each
 * visibility change, so a test can check the order and number of events as well as the current
 * state.
 */
#include "ads/kelto_ads.h"

#include <gtest/gtest.h>

#include <vector>

#include "scenes/ads_link.h"
#include "scenes/scene_loader_base.h"
#include "tests/framework/common/framework_world.h"

namespace {

using Kelto::KeltoAds;
using Kelto::SceneManagement::AdsLink;

// The ad state is static and outlives a test, so it is reset on both sides. `world` is built
// before the constructor's body and destroyed after the destructor's, so both resets run with the
// engine alive.
class KeltoAdsTest : public ::testing::Test {
 protected:
  KeltoAdsTest() {
    KeltoAds::Reset();
    AdsLink::Reset();
    KeltoAds::StaticAwake();
    KeltoAds::OnFullscreenVisibilityChanged() += [this](bool v) { changes.push_back(v); };
  }
  ~KeltoAdsTest() override {
    KeltoAds::Reset();
    AdsLink::Reset();
    Kelto::SceneManagement::SceneLoaderBase::Reset();
  }
  testing_support::FrameworkWorld world;
  std::vector<bool> changes;
};

TEST_F(KeltoAdsTest, NoInterstitialStartsUnlessOneIsSimulated) {
  EXPECT_FALSE(AdsLink::ShowInterstitial());
  EXPECT_FALSE(KeltoAds::IsFullscreenVisible());
  KeltoAds::SimulateInterstitial();
  EXPECT_TRUE(AdsLink::ShowInterstitial());
  EXPECT_TRUE(KeltoAds::IsFullscreenVisible());
  EXPECT_FALSE(KeltoAds::ShowInterstitial());  // armed once only
  KeltoAds::CloseFullscreen();
  // Closing again with nothing open raises no second event, as the list below shows.
  KeltoAds::CloseFullscreen();
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(KeltoAdsTest, ATimedInterstitialClosesAfterItsRealTime) {
  KeltoAds::SimulateInterstitial(0.5f);
  ASSERT_TRUE(KeltoAds::ShowInterstitial());
  world.StepSeconds(0.3f);
  EXPECT_TRUE(KeltoAds::IsFullscreenVisible());
  // 0.7 s have passed in all, beyond the 0.5 s asked for; at 0.3 s the ad was still up.
  world.StepSeconds(0.4f);
  EXPECT_FALSE(KeltoAds::IsFullscreenVisible());
}

TEST_F(KeltoAdsTest, PlatformReportsArriveOnTheNextFrame) {
  KeltoAds::ReportFullscreenVisible(true);
  // A report only takes effect in the next step, so code that runs in the same frame still sees
  // the old state.
  EXPECT_FALSE(KeltoAds::IsFullscreenVisible());
  world.Step();
  EXPECT_TRUE(KeltoAds::IsFullscreenVisible());
  KeltoAds::ReportFullscreenVisible(false);
  world.Step();
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(KeltoAdsTest, BannerRequestsAndTheMutedFlagAreKept) {
  AdsLink::PlaceBanner(KeltoAds::BannerPosition::Top);
  AdsLink::ShowBanner(false);
  EXPECT_EQ(KeltoAds::bannerPosition(), KeltoAds::BannerPosition::Top);
  EXPECT_EQ(KeltoAds::bannerVisible(), false);
  KeltoAds::SetSoundsMuted(true);
  EXPECT_TRUE(KeltoAds::soundsMuted());
}

}  // namespace
