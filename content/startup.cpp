#include "content/startup.h"

#include "content/kit/captions_layer.h"
#include "core/startup_calls.h"
#include "game/offers/scene_offers.h"
#include "platform/boot/startup_hooks.h"

namespace content {

void RegisterStartup() {
  Kelto::RegisterStartupCalls();
  Game::RegisterSceneOffers();
  // Captions for every voice line of the run, from the first scene on.
  platform::StartupHooks::AddAfterFirstScene("Captions", [] { kit::CaptionsLayer::Install(); });
}

}  // namespace content
