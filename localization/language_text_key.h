// Localized UI components: texts and the language picker that follow the
// current language. Each refreshes when enabled and on every language-loaded
// event while enabled (LocalizationManager::OnLanguageLoaded), so a switch
// updates every visible label and flag at once.
//
//   LanguageTextKey  a text by key; a missing key keeps the authored text
//   LanguageText     a text by a fixed alias; a missing key shows "####"
//   LangToggle       selects one offered language (language_toggle)
//   LangButton       shows the current language's flag (lang_button)
//   SlidingPanel     the panel that slides the language list in and out
//
// Main thread only.
#pragma once

#include <string>

#include "core/language.h"
#include "localization/localized_text_key_attribute.h"
#include "platform/object/component.h"

namespace Kelto::Localization {

class LanguageTextKey : public platform::Component {
 public:
  std::string text_key;
  static constexpr LocalizedTextKeyAttribute text_key_is_a_key{};
  // Empty: taken from the text component on the first refresh.
  std::string defaultValue;

  void OnEnable() override;
  void OnDisable() override;

  // Sets the text component on the same object to the key's text (or the
  // default). Nothing without a text component.
  void Refresh(Language any_lang = Language::None);
};

}  // namespace Kelto::Localization

namespace Kelto::Linker {

class LanguageTextKey : public Kelto::Localization::LanguageTextKey {};

}  // namespace Kelto::Linker
