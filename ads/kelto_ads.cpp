/*
 * Answers scene management's requests for full-screen advertisements and banners with simulated
 * state and log lines. Start-up installs callbacks in AdsLink, which holds the visible flag and
 * its event, while arming, banner and mute state live in static fields here. An interstitial has
 * to be armed first; showing it uses up the arming and raises the flag, and CloseFullscreen lowers
 * it, whether called directly, by a timer or for a report from the network. A running number ties
 * each timer to the showing that started it.
 */
#include "ads/kelto_ads.h"

#include "core/awake_static.h"
#include "core/delayed_call_handler.h"
#include "core/kelto_debug.h"
#include "core/next_frame_call.h"
#include "platform/object/game_object.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/canvas_constructor.h"

namespace Kelto {

using SceneManagement::AdsLink;

void KeltoAds::StaticAwake() {
  AwakeStatic::Done("KeltoAds");
  Connect();
  initialized_ = true;
  KeltoDebugExtensions::Log(KeltoDebug::ADS, "Initialize: no advertising network, simulated only");
}

// The interstitial lambda has to pass on the result of ShowInterstitial, because that is how the
// requester learns whether one started.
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
  // Arming is good for one request; the next is refused until SimulateInterstitial is called
  // again.
  armed_ = false;
  // Taken before the flag is raised. If a subscriber closes the advertisement at once, the counter
  // moves on and the timer set below no longer matches.
  const unsigned serial = ++shown_serial_;
  KeltoDebugExtensions::Log(KeltoDebug::ADS, "Interstitial shown (simulated)");
  AdsLink::SetFullscreenVisible(true);
  if (armed_duration_ > 0) {
    DelayedCallHandler::DelayedCall(
        [serial] {
          // If showing 5 is closed by hand the counter becomes 6, and the next showing makes it 7,
          // so the timer of 5 cannot cut the new one short.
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
  // Retires a timer that still waits for this showing.
  ++shown_serial_;
  KeltoDebugExtensions::Log(KeltoDebug::ADS, "Fullscreen closed");
  AdsLink::SetFullscreenVisible(false);
}

void KeltoAds::ReportFullscreenVisible(bool visible) {
  NextFrameCall::Add([visible] {
    if (visible) {
      // A reported showing gets its own number too, so a timer left from a simulated one does not
      // end it.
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

namespace {

constexpr float kBannerBlockHeight = 70;

std::string BannerText() {
  // An empty optional means nobody has asked yet, which the text keeps apart from hidden.
  const auto visible = KeltoAds::bannerVisible();
  return std::string("Banner: ") +
         (KeltoAds::bannerPosition() == KeltoAds::BannerPosition::Top ? "top" : "bottom") + ", " +
         (!visible   ? "not asked"
          : *visible ? "shown"
                     : "hidden");
}

}  // namespace

void KeltoAds::AddTestInterstitialToHiddenMenu(platform::RectTransform& parent) {
  CanvasConstructor::AddToggle(parent.transform(), "Test interstitial", armed_, [](bool on) {
    if (on) {
      SimulateInterstitial(kTestInterstitialSeconds);
    } else {
      // The old duration may stay, since arming again writes a new one.
      armed_ = false;
    }
  });
}

void KeltoAds::AddAdsInfoToHiddenMenu(std::string& text) {
  text += std::string("Ads: ") + (initialized_ ? "simulated" : "not started") + ", interstitial " +
          (armed_ ? "armed" : "not armed") +
          (IsFullscreenVisible() ? ", full screen visible" : "") + "\n";
}

float KeltoAds::AddBannerBlockToHiddenMenu(platform::RectTransform& content, float height) {
  // Saved only by the first block since the last close. A rebuild after some buttons were pressed
  // would otherwise record the trial state as the game's own.
  if (!banner_before_menu_) banner_before_menu_ = BannerState{banner_position_, banner_visible_};
  platform::GameObject& line = platform::GameObject::Create("Ads banner", &content.transform());
  platform::RectTransform& rect = platform::RectTransform::Of(line);
  rect.SetAnchors({0, 1}, {1, 1});
  rect.pivot({0.5f, 1});
  // The height already used places the block: built at 200 it sits at -200, and 270 is returned
  // for the next one.
  rect.anchoredPosition({0, -height});
  rect.sizeDelta({0, kBannerBlockHeight});
  auto& row = line.AddComponent<platform::HorizontalLayoutGroup>();
  row.padding({10, 10, 13, 13});
  row.spacing(10);
  row.childControlWidth(true);
  row.childControlHeight(true);

  platform::GameObject& label = platform::GameObject::Create("Banner state", &line.transform());
  platform::RectTransform::Of(label);
  platform::Text& state = label.AddComponent<platform::Text>();
  state.text(BannerText());
  state.fontSize(22);
  state.alignment(platform::TextAnchor::MiddleLeft);
  platform::Ref<platform::Text> shown(&state);
  auto refresh = [shown] {
    if (shown) shown->text(BannerText());
  };
  auto& t = line.transform();
  CanvasConstructor::AddButton(t, "Banner top", [refresh] {
    PlaceBanner(BannerPosition::Top);
    refresh();
  });
  CanvasConstructor::AddButton(t, "Banner bottom", [refresh] {
    PlaceBanner(BannerPosition::Bottom);
    refresh();
  });
  CanvasConstructor::AddButton(t, "Show banner", [refresh] {
    ShowBanner(true);
    refresh();
  });
  CanvasConstructor::AddButton(t, "Hide banner", [refresh] {
    ShowBanner(false);
    refresh();
  });
  return height + kBannerBlockHeight;
}

void KeltoAds::OnHiddenMenuClosed() {
  if (!banner_before_menu_) return;
  // Written directly because ShowBanner takes a plain bool and could not bring back the state
  // where nothing was asked.
  banner_position_ = banner_before_menu_->position;
  banner_visible_ = banner_before_menu_->visible;
  banner_before_menu_.reset();
}

void KeltoAds::Reset() {
  initialized_ = false;
  armed_ = false;
  armed_duration_ = -1;
  sounds_muted_ = false;
  banner_position_ = BannerPosition::Bottom;
  banner_visible_.reset();
  banner_before_menu_.reset();
  // Moves on instead of restarting at zero, so that a timer queued before the reset cannot match a
  // number used after it.
  ++shown_serial_;
}

}  // namespace Kelto
