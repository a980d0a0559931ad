// The framework's warning window on the service canvas: a message box with
// an optional toggle, a progress indicator and accept / cancel buttons.
//
// This header declares the operations the framework core calls today; the
// window's full set (title, image, blinking, timed closing, ordered-view
// registration, the canned windows) comes with the service windows.
//
// Built from the object template "WarningPanel". Without the template a bare
// component on the service container stands in: every setter does nothing,
// `TryGetToggleValue` answers false, and closing destroys the component.
// Several windows may exist at once; the one opened last is the current one.
#pragma once

#include <string>

#include "core/action.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace Kelto {

class WarningPanel : public platform::Component {
 public:
  static constexpr const char* kTemplate = "WarningPanel";

  // Template fields; any may be absent.
  platform::Ref<platform::Text> warning_text;
  platform::Ref<platform::Toggle> toggle;
  platform::Ref<platform::Text> toggle_text;
  platform::Ref<platform::Button> accept_button;
  platform::Ref<platform::Button> cancel_button;

  bool is_empty_template = false;
  bool endless_process_enabled = false;
  bool disposed = false;

  // Opens a new window: above the fade screen (the canvas's last child) or
  // beneath it (its first child). The previous window stays until closed.
  static WarningPanel* Show(bool layer_above_fade, bool isOrderedView);
  static WarningPanel* Show(const std::string& message, bool layer_above_fade, bool isOrderedView);
  static bool IsShown();
  static WarningPanel* Current();
  // Closes the current window, if any.
  static void Hide();

  WarningPanel* SetMessage(const std::string& message);
  // Empty message: hides the toggle; else shows it with that label, set to
  // `def_value`, with `on_toggle` as its only listener.
  WarningPanel* SetToggle(const std::string& toggle_message, ActionOf<bool> on_toggle,
                          bool def_value);
  bool TryGetToggleValue(bool& value) const;
  WarningPanel* OnAccept(Action on_accept, bool close_on_accept);
  WarningPanel* OnCancel(Action on_cancel, bool cloase_on_cancel);
  WarningPanel* SetEndlessProgress(bool with_rotation);

  // Closes now; a second call does nothing.
  void HideMessage();

 private:
  static inline platform::Ref<WarningPanel> current_;
};

}  // namespace Kelto
