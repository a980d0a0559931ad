/*
 * Turns clicks into pause manager calls and touches no panel directly.
 */
#include "ui/pause_button.h"

#include "core/pause_manager.h"

namespace Kelto {

void PauseButton::OnButtonClick() {
  PauseManager::SetPause(pause);
}

void PauseToggleButton::OnButtonClick() {
  PauseManager::TogglePause();
}

}  // namespace Kelto
