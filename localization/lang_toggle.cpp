/*
 * Ties a toggle to one language: switching it on requests that language through Languages. Awake
 * subscribes to the toggle and OnDestroy unsubscribes.
 */
#include "localization/lang_toggle.h"

#include "localization/languages.h"
#include "platform/object/game_object.h"

namespace Kelto::Localization {
namespace {

platform::Delegate<void(bool)> ListenerOf(LangToggle* self, void (LangToggle::*method)(bool)) {
  return platform::Delegate<void(bool)>::Bind(self, method);
}

}  // namespace

void LangToggle::Awake() {
  if (!Languages::IsAvailable(lang)) {
    gameObject().SetActive(false);
    return;
  }
  toggle_ = gameObject().GetComponent<platform::Toggle>();
  if (!toggle_) return;
  // Set before the listener is added, so marking the current language does not itself count as a
  // request.
  if (lang == Languages::GetLanguage()) toggle_->isOn(true);
  toggle_->onValueChanged.Add(ListenerOf(this, &LangToggle::OnValueChanged));
}

void LangToggle::OnDestroy() {
  if (toggle_) toggle_->onValueChanged.Remove(ListenerOf(this, &LangToggle::OnValueChanged));
}

void LangToggle::OnValueChanged(bool on) {
  if (on) Languages::SetLanguage(lang);
}

}  // namespace Kelto::Localization
