// The pause panel: a dialogue panel that follows the pause manager. It shows
// while the game is paused (not while a full-screen advertisement owns the
// screen), the back key toggles the pause and a blocker tap resumes. While
// shown the screen never sleeps (unless the system's setting already was
// never-sleep). When it goes away the game is left unpaused.
//
// With `ignore_application_pause` false, the application going to the
// background becomes an explicit pause, so the game comes back paused with
// the panel shown.
#pragma once

#include <cstdint>

#include "platform/device/key_code.h"
#include "ui/dialogue_panel.h"

namespace Kelto {

class PausePanel : public DialoguePanel {
 public:
  static constexpr int32_t kSleepTimeoutUnread = -10;

  bool show_on_esc = true;
  bool ignore_application_pause = true;
  int32_t defaultSleepTimeout = kSleepTimeoutUnread;

  void IgnoreApplicationPause(bool param) { ignore_application_pause = param; }

  void OnEnable() override;
  void OnDisable() override;
  void OnBlockerClick() override;
  void ShowPannel(bool param, bool use_tween) override;

 protected:
  void OnPause(bool pause);
  void OnKey(platform::KeyCode key);
  void OnApplicationPause(bool pause);

 private:
  bool listening_keys_ = false;
};

}  // namespace Kelto

namespace Kelto::Linker {

class PausePanel : public Kelto::PausePanel {};

}  // namespace Kelto::Linker
