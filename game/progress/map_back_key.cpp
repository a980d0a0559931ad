/*
 * Offers the back key to an open panel first; without a close button to press, the key falls
 * through to the base class.
 */
#include "game/progress/map_back_key.h"

namespace Game {

void MapBackKey::OnKey(platform::KeyCode key) {
  if (key == platform::kBackKey && panel && panel->IsActive() && panel->_closePanelButton) {
    panel->_closePanelButton->ButtonClick();
    return;
  }
  SwitchBackToScene::OnKey(key);
}

}  // namespace Game
