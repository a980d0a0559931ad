// Languages: the languages the build offers, the player's language on first
// start, switching and the stored choice.
//
// Detection: the stored choice ("CurrentLanguage", when offered), else the
// device language (Catalan reads as Spanish, both Chinese scripts as Chinese,
// on Android an unnumbered language by its English name through
// "java/util/Locale"), else, for a language not offered, its substitute
// (Russian for Belarusian, Latvian, Lithuanian, Ukrainian), else the main
// language (English when offered, else the first offered).
//
// A run may be given a language (`run_language`, the command line's
// `--lang`): while it is offered it wins detection, and the start-up load of
// it is not stored, so the player's stored choice survives the run. A
// language the player picks during the run is stored as usual.
//
// Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/language.h"
#include "core/safe_event.h"

namespace Kelto::Localization {

class Languages {
 public:
  using Language = Kelto::Language;

  static constexpr std::string_view settings_lang_pref = "CurrentLanguage";

  // The language of this run; `None` for none. Set before start-up.
  static inline Language run_language = Language::None;
  // While set, SaveSetting stores nothing (the start-up load of `run_language`).
  static inline bool save_suspended = false;

  // The settings' `available_languages`, in display order.
  static const std::vector<Language>& available_languages();
  static bool IsAvailable(Language lang);
  // Position in the settings' `localized_local_storage`; -1 when absent or `None`.
  static int IndexOfLocalStorage(Language lang);
  static bool IsLocalStorage(Language lang) { return IndexOfLocalStorage(lang) >= 0; }

  static Language GetLanguage();
  static std::string GetLanguageName();
  static void SetLanguage(Language lang);
  // The first offered language whose member name is exactly `lname`.
  static void SetLanguageByName(std::string_view lname);
  static Language GetMainLanguage();
  // The offered language after the current one, wrapping; the current one
  // when it is not offered.
  static Language GetNextLanguage();
  // Logs "Device language is <name>". A language without a member reads as
  // `None` (never offered).
  static Language GetSystemLanguage();
  static Language DetectLanguage(bool checkAvailable = true);
  static Language GetOverrideLanguage(Language lang);
  static bool IsMuslim();
  // Stores the choice; the preferences are saved on the next frame.
  static void SaveSetting(Language lang);

  // The same list as LocalizationManager::OnLanguageLoaded.
  static SafeEvent<void(Language)>& OnLangChange();
};

}  // namespace Kelto::Localization
