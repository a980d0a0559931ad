/*
 * Supplies the scene lists behind the game's offers and registers the offer types. The offers'
 * `ScenesList` overrides return copies of these lists. `RegisterSceneOffers` passes on types only,
 * so the lists are not built by it but at their first use.
 */
#include "game/offers/scene_offers.h"

#include "game/offers/interstitial_ads_offer.h"
#include "game/offers/rate_me_offer.h"
#include "game/offers/sleepless_scene_offer.h"
#include "game/scenes.h"
#include "scenes/initialize_scene_offer_attribute.h"

namespace Game {
namespace {

// Scene names come from the enum through `ToString`, so the lists hold no spelled-out names that
// could drift from it.
std::string Name(Scenes scene) {
  return std::string(ToString(scene));
}

}  // namespace

// The list is a function-local static, built at the first call, so the returned reference stays
// good for the rest of the run.
const std::vector<std::string>& InterstitialAdsOffer::not_allowed_interstitial() {
  static const std::vector<std::string> scenes = {Name(Scenes::None), Name(Scenes::MainMenu),
                                                  Name(Scenes::RateMeScene),
                                                  Name(Scenes::HomeADSBox),
                                                  // No advertisement after a goodbye.
                                                  Name(Scenes::Goodbye)};
  return scenes;
}

const std::vector<std::string>& SleeplessSceneOffer::slepless_scenes() {
  static const std::vector<std::string> scenes = {Name(Scenes::LivingRoom)};
  return scenes;
}

const std::vector<std::string>& RateMeOffer::rate_me_after_end() {
  static const std::vector<std::string> scenes = {Name(Scenes::Game5), Name(Scenes::Game7)};
  return scenes;
}

std::string RateMeOffer::OfferScene() {
  return Name(Scenes::RateMeScene);
}

void RegisterSceneOffers() {
  using Kelto::SceneManagement::InitializeSceneOfferAttribute;
  InitializeSceneOfferAttribute::Register<RateMeOffer>();
  // Besides the registration, the base class gets a factory for the same type; each call of it
  // makes a new offer.
  Kelto::RataMeBaseOffer::game_offer = [] { return std::make_unique<RateMeOffer>(); };
  InitializeSceneOfferAttribute::Register<InterstitialAdsOffer>();
  InitializeSceneOfferAttribute::Register<SleeplessSceneOffer>();
}

}  // namespace Game
