/*
 * Decides from the scene being left whether to ask for an interstitial, and holds the transition
 * only if one started.
 */
#include "scenes/interstitial_offer_base.h"

#include <algorithm>

#include "scenes/ads_link.h"
#include "scenes/scene_loader_base.h"

namespace Kelto::SceneManagement {

bool InterstitialOfferBase::CanBeShown(const std::string& current_scene) {
  if (current_scene == SceneLoaderBase::zero_scene) return false;
  const std::vector<std::string> scenes = ScenesList();
  // ScenesList is an exclusion list: a scene found in it blocks the interstitial, and an empty
  // list blocks none.
  return std::find(scenes.begin(), scenes.end(), current_scene) == scenes.end();
}

OfferReply InterstitialOfferBase::TryShow(const std::string& current_scene, const std::string&) {
  if (!CanBeShown(current_scene)) return OfferReply::Skipped;
  return AdsLink::ShowInterstitial() ? OfferReply::ShowWithAds : OfferReply::Skipped;
}

}  // namespace Kelto::SceneManagement
