// The advertising subsystem's offer: a full-screen interstitial between two
// scenes. Never empty, always valid, no offer scene; it is shown when leaving
// any scene but "InitScene" and those of ScenesList() (the scenes after which
// no interstitial is shown). Frequency limits are the advertising
// subsystem's own; this offer adds no network or interval condition.
//
// TryShow asks for an interstitial at the current placement (AdsLink) and
// answers ShowWithAds when one started, so the transition waits until it
// closes.
#pragma once

#include <string>
#include <vector>

#include "scenes/scene_offer_base.h"

namespace Kelto::SceneManagement {

class InterstitialOfferBase : public SceneOfferBase {
 public:
  bool IsEmpty() override { return false; }
  bool IsValid() override { return true; }
  std::string OfferScene() override { return {}; }
  bool CanBeShown(const std::string& current_scene) override;
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
};

}  // namespace Kelto::SceneManagement
