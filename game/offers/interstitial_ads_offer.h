// The game's interstitial advertisement between scenes: asked last of the
// offers, never after the menu, the rate-me scene or the advertising box.
#pragma once

#include <string>
#include <vector>

#include "scenes/interstitial_offer_base.h"

namespace Game {

class InterstitialAdsOffer : public Kelto::SceneManagement::InterstitialOfferBase {
 public:
  static constexpr int32_t kPriority = -300;
  // Scenes after which no interstitial is shown.
  static const std::vector<std::string>& not_allowed_interstitial();

  int32_t priority() override { return kPriority; }
  std::vector<std::string> ScenesList() override { return not_allowed_interstitial(); }
};

}  // namespace Game
