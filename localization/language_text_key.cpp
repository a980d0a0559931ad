/*
 * Fills a text component by key, on enabling and after each language load until it is disabled.
 */
#include "localization/language_text_key.h"

#include "localization/localization_manager.h"
#include "platform/object/game_object.h"
#include "platform/ui/text.h"

namespace Kelto::Localization {
namespace {

SafeEvent<void(Language)>::Callback RefreshOf(LanguageTextKey* self) {
  return SafeEvent<void(Language)>::Callback::Bind(self, &LanguageTextKey::Refresh);
}

}  // namespace

void LanguageTextKey::OnEnable() {
  Refresh();
  LocalizationManager::OnLanguageLoaded().Add(RefreshOf(this));
}

void LanguageTextKey::OnDisable() {
  LocalizationManager::OnLanguageLoaded().Remove(RefreshOf(this));
}

void LanguageTextKey::Refresh(Language) {
  auto* text = gameObject().GetComponent<platform::Text>();
  if (!text) return;
  // Only an empty default is filled, so later refreshes do not mistake an already translated text
  // for the authored one.
  if (defaultValue.empty()) defaultValue = text->text();
  text->text(LocalizationManager::GetString(text_key, defaultValue));
}

}  // namespace Kelto::Localization
