#include "ads/kelto_ads.h"

#include "core/awake_static.h"
#include "core/delayed_call_handler.h"
#include "core/kelto_debug.h"
#include "core/next_frame_call.h"

namespace Kelto {

using SceneManagement::AdsLink;

void KeltoAds::StaticAwake() {
  AwakeStatic::Done("KeltoAds");
  Connect();
  initialized_ = true;
  KeltoDebugExtensions::Log(KeltoDebug::ADS, "Initialize: no advertising network, simulated only");
}

void KeltoAds::Connect() {
  AdsLink::SetInterstitialRequest([] { return ShowInterstitial(); });
  AdsLink::SetBannerCalls([](BannerPosition p) { PlaceBanner(p); },
                          [](bool visible) { ShowBanner(visible); });
}

bool KeltoAds::IsFullscreenVisible() {
  return AdsLink::IsFullscreenVisible();
}

SafeEvent<void(bool)>& KeltoAds::OnFullscreenVisibilityChanged() {
  return AdsLink::OnFullscreenVisibilityChanged();
}

bool KeltoAds::ShowInterstitial() {
  // One full-screen advertisement at a time.
  if (!armed_ || AdsLink::IsFullscreenVisible()) {
    KeltoDebugExtensions::Log(KeltoDebug::ADS, "Interstitial not available");
    return false;
  }
  armed_ = false;
  const unsigned serial = ++shown_serial_;
  KeltoDebugExtensions::Log(KeltoDebug::ADS, "Interstitial shown (simulated)");
  AdsLink::SetFullscreenVisible(true);
  if (armed_duration_ > 0) {
    DelayedCallHandler::DelayedCall(
        [serial] {
          if (serial == shown_serial_) CloseFullscreen();
        },
        armed_duration_, true);
  }
  return true;
}

void KeltoAds::SimulateInterstitial(float duration) {
  armed_ = true;
  armed_duration_ = duration;
}

void KeltoAds::CloseFullscreen() {
  if (!AdsLink::IsFullscreenVisible()) return;
  ++shown_serial_;
  KeltoDebugExtensions::Log(KeltoDebug::ADS, "Fullscreen closed");
  AdsLink::SetFullscreenVisible(false);
}

void KeltoAds::ReportFullscreenVisible(bool visible) {
  NextFrameCall::Add([visible] {
    if (visible) {
      ++shown_serial_;
      AdsLink::SetFullscreenVisible(true);
    } else {
      CloseFullscreen();
    }
  });
}

void KeltoAds::PlaceBanner(BannerPosition position) {
  banner_position_ = position;
}

void KeltoAds::ShowBanner(bool visible) {
  banner_visible_ = visible;
}

void KeltoAds::Reset() {
  initialized_ = false;
  armed_ = false;
  armed_duration_ = -1;
  sounds_muted_ = false;
  banner_position_ = BannerPosition::Bottom;
  banner_visible_.reset();
  ++shown_serial_;
}

}  // namespace Kelto
