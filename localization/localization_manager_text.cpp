// The text side of LocalizationManager: loading tables and looking texts up.
#include <memory>
#include <string>

#include "core/kelto_debug.h"
#include "core/kelto_settings.h"
#include "localization/languages.h"
#include "localization/loadable_lang_text.h"
#include "localization/localization_manager.h"

namespace Kelto::Localization {

// Numbers the request, then hands a loader a callback that carries this number back to
// `OnTextLoaded`. The active table is not touched here.
void LocalizationManager::InitLanguageText(Language lang) {
  const KeltoSettingsData& settings = KeltoSettings::settings();
  if (settings.locale_text_format == TextFormat::none) return;
  // Any load still running is for a language asked for earlier: from here
  // on its result is stale.
  const uint64_t request = ++text_request_;
  // This check must follow the increment. With English active, asking for German takes number 2;
  // going back to English takes number 3 and returns here, so the German table arriving with 2 is
  // dropped.
  if (localization_text_ && localization_text_->loaded_lang() == lang) return;
  auto loader = std::make_shared<LoadableLangText>(
      settings.localized_text_path, settings.locale_text_format,
      [request](std::shared_ptr<LocalizationText> result, bool successfully, Language l) {
        OnTextLoaded(std::move(result), successfully, l, request);
      },
      lang);
  loader->LoadOnZeroScene();
}

// Success publishes the table if the request is still the latest. Failure may start the fallback
// load and logs a warning, even for a stale request.
void LocalizationManager::OnTextLoaded(std::shared_ptr<LocalizationText> result, bool successfully,
                                       Language lang, uint64_t request) {
  const bool latest = request == text_request_;
  if (successfully && result) {
    if (!latest) return;
    // The table itself does not know its language; `InitLanguageText` compares this stamp to
    // decide whether a load is needed.
    result->loaded_lang_ = lang;
    localization_text_ = std::move(result);
    return;
  }
  // Voices stay in `lang`; texts come from the main language.
  if (latest && lang != Languages::GetMainLanguage()) {
    // The fallback takes a new request number. It cannot loop: if the main language fails too, the
    // condition above is false and only the warning remains. If the main language's table is still
    // active, the call returns without loading.
    InitLanguageText(Languages::GetMainLanguage());
  }
  KeltoDebugExtensions::Warning(KeltoDebug::Localization,
                                "Text file for " + std::string(ToString(lang)) + " not found !");
}

Language LocalizationManager::loaded_text_lang() {
  return localization_text_ ? localization_text_->loaded_lang() : Language::None;
}

std::string LocalizationManager::GetString(std::string_view key, std::string_view defValue) {
  // With a table present, a missing key is handled by `Get`, which logs an error only when
  // `defValue` is empty.
  if (localization_text_) return localization_text_->Get(key, defValue);
  if (KeltoSettings::settings().locale_text_format != TextFormat::none) {
    KeltoDebugExtensions::Error(KeltoDebug::Localization, "You try to get the string [" +
                                                              std::string(key) + "] early. " +
                                                              std::string(earlyTryMessage));
  }
  return std::string(defValue);
}

std::string_view LocalizationManager::FileExtension(TextFormat format) {
  switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot:
      return ".json";
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot:
      return ".xml";
    default:
      return "";
  }
}

void LocalizationManager::ResetText() {
  localization_text_.reset();
  text_request_ = 0;
  LoadableLangText::request_defaults = {};
}

}  // namespace Kelto::Localization
