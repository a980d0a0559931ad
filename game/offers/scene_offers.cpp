#include "game/offers/scene_offers.h"

#include "game/offers/interstitial_ads_offer.h"
#include "game/offers/sleepless_scene_offer.h"
#include "game/scenes.h"
#include "scenes/initialize_scene_offer_attribute.h"

namespace Game {
namespace {

std::string Name(Scenes scene) {
  return std::string(ToString(scene));
}

}  // namespace

const std::vector<std::string>& InterstitialAdsOffer::not_allowed_interstitial() {
  static const std::vector<std::string> scenes = {Name(Scenes::None), Name(Scenes::MainMenu),
                                                  Name(Scenes::RateMeScene),
                                                  Name(Scenes::HomeADSBox)};
  return scenes;
}

const std::vector<std::string>& SleeplessSceneOffer::slepless_scenes() {
  static const std::vector<std::string> scenes = {Name(Scenes::LivingRoom)};
  return scenes;
}

void RegisterSceneOffers() {
  using Kelto::SceneManagement::InitializeSceneOfferAttribute;
  InitializeSceneOfferAttribute::Register<InterstitialAdsOffer>();
  InitializeSceneOfferAttribute::Register<SleeplessSceneOffer>();
}

}  // namespace Game
