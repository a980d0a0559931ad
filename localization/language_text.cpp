/*
 * Fills a text component from the key named by an alias, on enabling and again after each language
 * load until it is disabled.
 */
#include "localization/language_text.h"

#include <string>

#include "localization/localization_manager.h"
#include "platform/object/game_object.h"
#include "platform/ui/text.h"

namespace Kelto::Localization {
namespace {

SafeEvent<void(Language)>::Callback RefreshOf(LanguageText* self) {
  return SafeEvent<void(Language)>::Callback::Bind(self, &LanguageText::Refresh);
}

}  // namespace

std::string_view ToString(AliasNames alias) {
  switch (alias) {
    case AliasNames::play_btn:
      return "play_btn";
  }
  // Reached only by a number cast to the enum that matches no member.
  return {};
}

std::optional<AliasNames> ParseAliasNames(std::string_view name) {
  if (name == "play_btn") return AliasNames::play_btn;
  return std::nullopt;
}

void LanguageText::OnEnable() {
  // Language loads that happened while the component was disabled were not heard, so the text is
  // renewed first.
  Refresh();
  LocalizationManager::OnLanguageLoaded().Add(RefreshOf(this));
}

void LanguageText::OnDisable() {
  LocalizationManager::OnLanguageLoaded().Remove(RefreshOf(this));
}

void LanguageText::Refresh(Language) {
  auto* text = gameObject().GetComponent<platform::Text>();
  if (!text) return;
  text->text(LocalizationManager::GetString(ToString(alias)));
}

}  // namespace Kelto::Localization
