// Localization: languages, the per-language voice clips and the language
// choice.
//
// Folder face (localization/):
// - `LocalizationManager` (this header): the static entry point. It owns the
//   active storage, tells the loaded language, resolves sound names to clips
//   and forwards the language-loaded event.
// - `Languages` (languages.h): the offered languages, device-language
//   detection, switching and the stored choice ("CurrentLanguage").
// - `LocalizationStorage` (localization_storage.h) and its resource-backed
//   form `LocalizationResources` (localization_resources.h): the clip tables.
// - `InitLocalization` (init_localization.h): the start-up call.
// - Text tables: `LocalizationText` (localization_text.h) with its JSON, XML
//   and comma-separated forms (`CSVReader`, csv_reader.h), loaded by
//   `LoadableLangText` (loadable_lang_text.h) from resources, a cache or an
//   HTTPS download; the manager's text side below (`GetString`).
// - Localized UI components (language_text_key.h and its neighbours):
//   `LanguageTextKey`, `LanguageText`, `LangToggle`, `LangButton`,
//   `SlidingPanel`.
// Depends on core/ (settings, log channels, next-frame queue, safe events),
// platform/audio (clips), platform/resources, platform/prefs, platform/device,
// platform/net (downloads), scenes/ (the loadable machinery) and ui/ (the
// quit question's text).
//
// Every failure is one line on the `Localization` channel; lookups then give
// a null clip. Main thread only; loading is synchronous, so a switch has
// raised its event before `SetLanguage` returns.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/kelto_settings.h"
#include "core/language.h"
#include "core/safe_event.h"
#include "localization/localization_storage.h"
#include "localization/localization_text.h"

namespace Kelto::Localization {

class LocalizationManager {
 public:
  static constexpr std::string_view earlyTryMessage =
      "Resources are still being analyzed. Everything should be ready during the transition "
      "from the initialization scene.";

  // The active storage, null before start-up; owned here.
  static LocalizationStorage* storage() { return storage_.get(); }

  // Takes the storage (replacing and destroying an earlier one), then loads
  // `target`, or the detected language when `target` is `None`.
  static void Initialize(std::unique_ptr<LocalizationStorage> storage_handler,
                         Language target = Language::None);
  static void SetLanguage(Language lang);
  // The loaded language; before start-up, detection without availability check.
  static Language GetLanguage();

  // The clip of the loaded language, else the neutral clip, by name in any
  // case; null (with an error line) when there is none or no storage yet.
  // An empty neutral table ends the search silently.
  static ClipPtr GetSound(std::string_view name);
  // Adds to the language table (`multilanguage`) or the neutral one.
  static void AddSound(ClipPtr clip, bool multilanguage);

  // Subscribe / unsubscribe here: the storage's static event.
  static SafeEvent<void(Language)>& OnLanguageLoaded() {
    return LocalizationStorage::OnLanguageLoaded;
  }

  // Text tables (localization_manager_text.cpp). InitLanguageText starts
  // loading the table of `lang` when the settings name a format and no
  // table of `lang` is active; the storage calls it when a language becomes
  // ready. In "InitScene" the first transition runs the load, elsewhere it
  // starts at once; the active table stays until a new one has loaded. A
  // failed load of another language than the main one loads the main one.
  static void InitLanguageText(Language lang);
  // The active table, null before the first load.
  static std::shared_ptr<LocalizationText> localization_text() { return localization_text_; }
  static Language loaded_text_lang();
  // The active table's text; without a table the default (and, when a
  // format is configured, an error line: asked too early).
  static std::string GetString(std::string_view key, std::string_view defValue);
  static std::string GetString(std::string_view key) {
    return GetString(key, LocalizationText::empty);
  }
  // ".json", ".xml", or empty for the formats without a download extension.
  static std::string_view FileExtension(TextFormat format);

  // Drops the storage, the event's listeners and the run's language switches
  // (fresh runs in tests).
  static void Reset();

 private:
  // `request` is the number of the load: only the latest request's result
  // counts, so a slow download of a language the player has left cannot
  // replace the table of the language chosen since.
  static void OnTextLoaded(std::shared_ptr<LocalizationText> result, bool successfully,
                           Language lang, uint64_t request);
  static void ResetText();

  static inline std::unique_ptr<LocalizationStorage> storage_;
  static inline std::shared_ptr<LocalizationText> localization_text_;
  static inline uint64_t text_request_ = 0;
};

}  // namespace Kelto::Localization
