// The game's scene offers, marked for the loader's offer registry
// (InitializeSceneOfferAttribute). Called once at start-up, before the first
// scene change builds the registry.
#pragma once

namespace Game {

void RegisterSceneOffers();

}  // namespace Game
