/*
 * Banner requests are stored first and forwarded second, so bannerPosition and bannerVisible
 * answer the same with or without connected calls.
 */
#include "scenes/ads_link.h"

namespace Kelto::SceneManagement {

void AdsLink::SetFullscreenVisible(bool visible) {
  if (visible == fullscreen_visible_) return;
  // Stored before the event is raised, so a handler reading IsFullscreenVisible sees the new
  // value.
  fullscreen_visible_ = visible;
  visibility_changed_.Invoke(visible);
}

void AdsLink::PlaceBanner(BannerPosition position) {
  banner_position_ = position;
  if (place_banner_) place_banner_(position);
}

void AdsLink::ShowBanner(bool visible) {
  banner_visible_ = visible;
  if (show_banner_) show_banner_(visible);
}

void AdsLink::Reset() {
  // Set directly, so listeners get no closing event.
  fullscreen_visible_ = false;
  visibility_changed_.Clear();
  interstitial_ = nullptr;
  place_banner_ = nullptr;
  show_banner_ = nullptr;
  banner_position_ = BannerPosition::Bottom;
  banner_visible_.reset();
}

}  // namespace Kelto::SceneManagement
