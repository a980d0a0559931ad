/*
 * Listens for key presses while enabled and turns Escape into a toggle of one warning window.
 * OnKey closes the window that panel still refers to; otherwise ShowQuitDialogue opens a new one
 * and remembers it there.
 */
#include "ui/quit_menu.h"

#include "core/key_listener.h"
#include "platform/device/device.h"

namespace Kelto {

using platform::KeyCode;

void QuitMenu::OnEnable() {
  KeyListener::OnKeyPressed() += platform::Bind<void(KeyCode)>(this, &QuitMenu::OnKey);
}

void QuitMenu::OnDisable() {
  KeyListener::OnKeyPressed() -= platform::Bind<void(KeyCode)>(this, &QuitMenu::OnKey);
}

void QuitMenu::OnKey(KeyCode key) {
  if (key != KeyCode::Escape) return;
  // A window already marked disposed counts as closed, so this key press opens a new one.
  if (panel && !panel->disposed) {
    HideDialogue();
    return;
  }
  ShowQuitDialogue();
}

std::string QuitMenu::Message() const {
  std::string text = text_lookup ? text_lookup(localizationKey) : std::string();
  return text.empty() ? defaultMessage : text;
}

void QuitMenu::ShowQuitDialogue() {
  WarningPanel* window = WarningPanel::Show(Message(), false, true);
  // The accept button leaves the window open: the application is going away.
  window->OnAccept(Action([] { platform::Device::Quit(); }), false)
      ->OnCancel({}, true)
      ->OnFadeClick({}, true);
  panel = window;
}

void QuitMenu::HideDialogue() {
  if (panel) panel->HideMessage();
  panel.Reset();
}

}  // namespace Kelto
