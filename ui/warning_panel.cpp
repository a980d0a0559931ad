#include "ui/warning_panel.h"

#include "core/service_container.h"
#include "platform/object/game_object.h"
#include "platform/resources/resources.h"

namespace Kelto {

WarningPanel* WarningPanel::Show(bool layer_above_fade, bool /*isOrderedView*/) {
  WarningPanel* panel = nullptr;
  if (platform::Resources::HasTemplate(kTemplate)) {
    if (platform::GameObject* window =
            ServiceContainer::InstantiateUI(kTemplate, !layer_above_fade)) {
      panel = window->GetComponent<WarningPanel>();
      if (!panel) panel = &window->AddComponent<WarningPanel>();
    }
  }
  if (!panel) {
    panel = &ServiceContainer::AddComponent<WarningPanel>();
    panel->is_empty_template = true;
  }
  current_ = panel;
  return panel;
}

WarningPanel* WarningPanel::Show(const std::string& message, bool layer_above_fade,
                                 bool isOrderedView) {
  return Show(layer_above_fade, isOrderedView)->SetMessage(message);
}

bool WarningPanel::IsShown() {
  return static_cast<bool>(current_);
}

WarningPanel* WarningPanel::Current() {
  return current_.get();
}

void WarningPanel::Hide() {
  if (WarningPanel* panel = current_.get()) panel->HideMessage();
}

WarningPanel* WarningPanel::SetMessage(const std::string& message) {
  if (is_empty_template || !warning_text) return this;
  warning_text->gameObject().SetActive(true);
  warning_text->text(message);
  return this;
}

WarningPanel* WarningPanel::SetToggle(const std::string& toggle_message, ActionOf<bool> on_toggle,
                                      bool def_value) {
  if (is_empty_template || !toggle) return this;
  if (toggle_message.empty()) {
    toggle->gameObject().SetActive(false);
    return this;
  }
  toggle->gameObject().SetActive(true);
  if (toggle_text) toggle_text->text(toggle_message);
  toggle->onValueChanged.Clear();
  toggle->isOn(def_value);
  toggle->onValueChanged += std::move(on_toggle);
  return this;
}

bool WarningPanel::TryGetToggleValue(bool& value) const {
  if (is_empty_template || !toggle) return false;
  value = toggle->isOn();
  return true;
}

WarningPanel* WarningPanel::OnAccept(Action on_accept, bool close_on_accept) {
  if (is_empty_template || !accept_button) return this;
  accept_button->gameObject().SetActive(true);
  accept_button->onClick += std::move(on_accept);
  if (close_on_accept)
    accept_button->onClick += platform::Bind<void()>(this, &WarningPanel::HideMessage);
  return this;
}

WarningPanel* WarningPanel::OnCancel(Action on_cancel, bool cloase_on_cancel) {
  if (is_empty_template || !cancel_button) return this;
  cancel_button->gameObject().SetActive(true);
  cancel_button->onClick += std::move(on_cancel);
  if (cloase_on_cancel) {
    const Action close = platform::Bind<void()>(this, &WarningPanel::HideMessage);
    cancel_button->onClick -= close;  // added once
    cancel_button->onClick += close;
  }
  return this;
}

WarningPanel* WarningPanel::SetEndlessProgress(bool /*with_rotation*/) {
  if (is_empty_template || endless_process_enabled) return this;
  endless_process_enabled = true;
  return this;
}

void WarningPanel::HideMessage() {
  if (disposed) return;
  disposed = true;
  if (current_.get() == this) current_.Reset();
  if (is_empty_template) {
    platform::Destroy(this);
  } else {
    platform::Destroy(&gameObject());
  }
}

}  // namespace Kelto
