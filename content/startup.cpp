#include "content/startup.h"

#include "content/kit/captions_layer.h"
#include "core/startup_calls.h"
#include "devmenu/hidden_menu_extensions.h"
#include "game/offers/scene_offers.h"
#include "game/parent/session_end.h"
#include "game/progress/game_progress.h"
#include "platform/boot/startup_hooks.h"

namespace content {

void RegisterStartup() {
  Kelto::RegisterStartupCalls();
  Game::RegisterSceneOffers();
  RegisterHiddenMenuExtensions();
  // Play time, the session length and its goodbye, from the first scene on.
  Game::Parent::RegisterSessionEnd();
  // Captions for every voice line of the run, from the first scene on.
  platform::StartupHooks::AddAfterFirstScene("Captions", [] { kit::CaptionsLayer::Install(); });
}

void RegisterHiddenMenuExtensions() {
  // The developer menu's "Unlock progress" switch reaches the record when the
  // menu closes, so the map it returns to shows every level open.
  Kelto::DevMenu::HiddenMenuExtensions::Add<Kelto::DevMenu::HiddenMenuExtension::OnClosed>(
      "Game::GameProgress.ApplyUnlockSwitch", [] { Game::GameProgress::ApplyUnlockSwitch(); });
}

}  // namespace content
