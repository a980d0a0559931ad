#include "content/startup.h"

#include "core/startup_calls.h"
#include "game/offers/scene_offers.h"

namespace content {

void RegisterStartup() {
  Kelto::RegisterStartupCalls();
  Game::RegisterSceneOffers();
}

}  // namespace content
