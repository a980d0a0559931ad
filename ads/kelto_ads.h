// The advertising subsystem, reduced to what the rest of the framework needs
// of it: whether a full-screen advertisement is visible (and the event when
// that changes), a request for an interstitial that answers whether one
// started, the small banner's placement and visibility, and the flag telling
// whether sounds are muted. It connects these to scene management's seam
// (scenes/ads_link.h) at start-up.
//
// No advertising network is linked: no banner is drawn and no interstitial
// starts unless one was armed through `SimulateInterstitial` (tests, the
// developer menu). A simulated interstitial stays visible until
// `CloseFullscreen` or, with a duration, until that much real time passed.
//
// Visibility changes always reach subscribers on the main thread; the
// network's callbacks (any thread) come in through `ReportFullscreenVisible`,
// which goes through the next-frame queue.
#pragma once

#include <optional>
#include <string>

#include "core/safe_event.h"
#include "scenes/ads_link.h"

namespace platform {
class RectTransform;
}

namespace Kelto {

class KeltoAds {
 public:
  using BannerPosition = SceneManagement::BannerPosition;

  // Gated start-up call after the first scene.
  static void StaticAwake();
  static bool initialized() { return initialized_; }

  static bool IsFullscreenVisible();
  static SafeEvent<void(bool)>& OnFullscreenVisibilityChanged();

  // Shows an interstitial for the current placement when one is available;
  // whether one started.
  static bool ShowInterstitial();

  // Arms the next interstitial request: it starts, and closes after
  // `duration` seconds of real time (never by itself when not positive).
  static void SimulateInterstitial(float duration = -1);
  static bool interstitialArmed() { return armed_; }
  // Closes a visible full-screen advertisement (the player dismissed it).
  static void CloseFullscreen();
  // From the network's callbacks, on any thread; applied at the next frame.
  static void ReportFullscreenVisible(bool visible);

  static void PlaceBanner(BannerPosition position);
  static void ShowBanner(bool visible);
  static BannerPosition bannerPosition() { return banner_position_; }
  // None until asked to show or hide.
  static std::optional<bool> bannerVisible() { return banner_visible_; }

  // Whether the game's sounds are muted (full-screen advertisements follow it).
  static void SetSoundsMuted(bool muted) { sounds_muted_ = muted; }
  static bool soundsMuted() { return sounds_muted_; }

  // Developer menu. The toggle "Test interstitial" arms a simulated
  // interstitial of kTestInterstitialSeconds for the next scene change (off
  // disarms it); the information line says what the layer is doing; the
  // banner block tries the banner's placement and visibility, which the menu's
  // closing gives back to what the game had set.
  static constexpr float kTestInterstitialSeconds = 3;
  static void AddTestInterstitialToHiddenMenu(platform::RectTransform& parent);
  static void AddAdsInfoToHiddenMenu(std::string& text);
  static float AddBannerBlockToHiddenMenu(platform::RectTransform& content, float height);
  static void OnHiddenMenuClosed();

  // Back to the state before start-up (fresh runs in tests).
  static void Reset();

 private:
  static void Connect();

  static inline bool initialized_ = false;
  static inline bool armed_ = false;
  static inline float armed_duration_ = -1;
  static inline bool sounds_muted_ = false;
  static inline BannerPosition banner_position_ = BannerPosition::Bottom;
  static inline std::optional<bool> banner_visible_;
  // The banner as the game had it when the menu's banner block was built.
  struct BannerState {
    BannerPosition position;
    std::optional<bool> visible;
  };
  static inline std::optional<BannerState> banner_before_menu_;
  // Tells a timed close from an older interstitial apart from the current one.
  static inline unsigned shown_serial_ = 0;
};

}  // namespace Kelto
