/*
 * Ties a dialogue panel to the game's pause: the pause manager holds the state and the panel
 * follows it. Escape, blocker taps and the application's own pause change only the manager, whose
 * event then reaches OnPause, which shows or hides the panel. ShowPannel also keeps the device
 * from sleeping while the panel is shown.
 */
#include "ui/pause_panel.h"

#include "core/application_event_agent.h"
#include "core/key_listener.h"
#include "core/pause_manager.h"
#include "platform/device/device.h"
#include "scenes/ads_link.h"

namespace Kelto {

using platform::Device;
using platform::KeyCode;

void PausePanel::OnEnable() {
  DialoguePanel::OnEnable();
  OnPause(PauseManager::IsPaused());
  PauseManager::OnPause() += platform::Bind<void(bool)>(this, &PausePanel::OnPause);
  ApplicationEventAgent::OnPause() +=
      platform::Bind<void(bool)>(this, &PausePanel::OnApplicationPause);
  if (show_on_esc) {
    KeyListener::OnKeyPressed() += platform::Bind<void(KeyCode)>(this, &PausePanel::OnKey);
    listening_keys_ = true;
  }
}

void PausePanel::OnDisable() {
  DialoguePanel::OnDisable();
  PauseManager::OnPause() -= platform::Bind<void(bool)>(this, &PausePanel::OnPause);
  ApplicationEventAgent::applicationPause -=
      platform::Bind<void(bool)>(this, &PausePanel::OnApplicationPause);
  // Comes after unsubscribing, so resuming does not call back into a panel that is being disabled.
  if (PauseManager::IsPaused()) PauseManager::SetPause(false);
  // Goes by what was subscribed, as `show_on_esc` may have changed since.
  if (listening_keys_) {
    KeyListener::OnKeyPressed() -= platform::Bind<void(KeyCode)>(this, &PausePanel::OnKey);
    listening_keys_ = false;
  }
}

void PausePanel::OnPause(bool pause) {
  if (SceneManagement::AdsLink::IsFullscreenVisible()) return;
  ShowPannel(pause, true);
}

void PausePanel::OnKey(KeyCode key) {
  if (key == KeyCode::Escape) PauseManager::TogglePause();
}

void PausePanel::OnApplicationPause(bool pause) {
  if (pause && !ignore_application_pause) PauseManager::SetPause(true);
}

void PausePanel::OnBlockerClick() {
  PauseManager::SetPause(false);
}

void PausePanel::ShowPannel(bool param, bool use_tween) {
  DialoguePanel::ShowPannel(param, use_tween);
  // Read once, before the first change, since a later read could return the kNeverSleep set below.
  if (defaultSleepTimeout == kSleepTimeoutUnread) defaultSleepTimeout = Device::sleepTimeout();
  if (defaultSleepTimeout != Device::kNeverSleep)
    Device::sleepTimeout(param ? Device::kNeverSleep : defaultSleepTimeout);
}

}  // namespace Kelto
