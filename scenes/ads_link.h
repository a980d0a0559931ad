// What scene management needs of the advertising subsystem, as a seam that
// subsystem fills: whether a full-screen advertisement is visible now (with
// an event raised true when one is shown and false when it closes, on the
// main thread), a request for an interstitial that answers whether one
// started, and the small banner's placement and visibility.
//
// Until the advertising subsystem connects its calls, no advertisement is
// ever visible, interstitial requests start nothing, and banner requests are
// recorded only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/safe_event.h"

namespace Kelto::SceneManagement {

enum class BannerPosition : uint8_t { Bottom, Top };

class AdsLink {
 public:
  // Full-screen advertisement visibility.
  static bool IsFullscreenVisible() { return fullscreen_visible_; }
  // Called by the advertising subsystem when a full-screen advertisement is
  // shown or closed; raises the event only on a change.
  static void SetFullscreenVisible(bool visible);
  static SafeEvent<void(bool)>& OnFullscreenVisibilityChanged() { return visibility_changed_; }

  // Asks for an interstitial at the current placement; whether one started.
  static bool ShowInterstitial() { return interstitial_ ? interstitial_() : false; }
  static void SetInterstitialRequest(std::function<bool()> request) {
    interstitial_ = std::move(request);
  }

  static void PlaceBanner(BannerPosition position);
  static void ShowBanner(bool visible);
  static void SetBannerCalls(std::function<void(BannerPosition)> place,
                             std::function<void(bool)> show) {
    place_banner_ = std::move(place);
    show_banner_ = std::move(show);
  }
  static BannerPosition bannerPosition() { return banner_position_; }
  static std::optional<bool> bannerVisible() { return banner_visible_; }

  // Back to the unconnected state (a new run in tests).
  static void Reset();

 private:
  static inline bool fullscreen_visible_ = false;
  static inline SafeEvent<void(bool)> visibility_changed_;
  static inline std::function<bool()> interstitial_;
  static inline std::function<void(BannerPosition)> place_banner_;
  static inline std::function<void(bool)> show_banner_;
  static inline BannerPosition banner_position_ = BannerPosition::Bottom;
  static inline std::optional<bool> banner_visible_;
};

}  // namespace Kelto::SceneManagement
