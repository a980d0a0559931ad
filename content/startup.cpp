#include "content/startup.h"

#include "core/startup_calls.h"
#include "devmenu/hidden_menu_extensions.h"
#include "game/offers/scene_offers.h"
#include "game/progress/game_progress.h"

namespace content {

void RegisterStartup() {
  Kelto::RegisterStartupCalls();
  Game::RegisterSceneOffers();
  RegisterHiddenMenuExtensions();
}

void RegisterHiddenMenuExtensions() {
  // The developer menu's "Unlock progress" switch reaches the record when the
  // menu closes, so the map it returns to shows every level open.
  Kelto::DevMenu::HiddenMenuExtensions::Add<Kelto::DevMenu::HiddenMenuExtension::OnClosed>(
      "Game::GameProgress.ApplyUnlockSwitch", [] { Game::GameProgress::ApplyUnlockSwitch(); });
}

}  // namespace content
