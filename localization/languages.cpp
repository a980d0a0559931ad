/*
 * Decides which language the game runs in and passes switches on to LocalizationManager, which
 * holds the current one. DetectLanguage tries the run's language, the stored choice, the device
 * language, its substitute and the main language in that order. The lists of offered languages are
 * read from the settings on each call, so nothing here caches them. SaveSetting writes the number
 * that DetectLanguage later reads back.
 */
#include "localization/languages.h"

#include <algorithm>
#include <exception>

#include "core/kelto_debug.h"
#include "core/kelto_settings.h"
#include "core/next_frame_call.h"
#include "localization/localization_manager.h"
#include "platform/device/device.h"
#include "platform/device/java_bridge.h"
#include "platform/prefs/prefs.h"

namespace Kelto::Localization {
namespace {

using platform::DeviceLanguage;

constexpr std::string_view kLocaleClass = "java/util/Locale";

// The default locale's language named in English, as a member; English for
// a name that is no member. The failure of the query itself is left open by
// the rules of detection; it reads as English too, with a warning.
Language QueryPhoneLanguage() {
  try {
    auto locale_class = platform::JavaBridge::FindClass(kLocaleClass);
    if (!locale_class) throw platform::JavaException("no class java.util.Locale");
    auto locale = locale_class->CallStatic("getDefault").AsObject();
    if (!locale) throw platform::JavaException("java.util.Locale.getDefault() gave null");
    // Passing Locale.US makes Java answer in English, so a German device gives "German", which can
    // match a member name, and not "Deutsch".
    const std::string name =
        locale->Call("getDisplayLanguage", {locale_class->GetStatic("US")}).AsString();
    return ParseLanguage(name).value_or(Language::English);
  } catch (const std::exception& e) {
    KeltoDebugExtensions::Warning(KeltoDebug::Localization,
                                  std::string("Device language query failed: ") + e.what());
    // Errors end here as English, so a failing Java call does not stop detection.
    return Language::English;
  }
}

}  // namespace

const std::vector<Language>& Languages::available_languages() {
  return KeltoSettings::settings().available_languages;
}

bool Languages::IsAvailable(Language lang) {
  const auto& list = available_languages();
  return std::find(list.begin(), list.end(), lang) != list.end();
}

int Languages::IndexOfLocalStorage(Language lang) {
  if (lang == Language::None) return -1;
  const auto& list = KeltoSettings::settings().localized_local_storage;
  auto it = std::find(list.begin(), list.end(), lang);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

Language Languages::GetLanguage() {
  return LocalizationManager::GetLanguage();
}

std::string Languages::GetLanguageName() {
  return std::string(ToString(GetLanguage()));
}

void Languages::SetLanguage(Language lang) {
  KeltoDebugExtensions::Log(KeltoDebug::Localization,
                            "SetLanguage: " + std::string(ToString(lang)));
  LocalizationManager::SetLanguage(lang);
}

void Languages::SetLanguageByName(std::string_view lname) {
  // A name that matches no offered language falls out of the loop, and the current language stays
  // without a log entry.
  for (Language lang : available_languages()) {
    if (ToString(lang) == lname) {
      SetLanguage(lang);
      return;
    }
  }
}

Language Languages::GetMainLanguage() {
  const auto& list = available_languages();
  // With an empty list the answer is English although it is not offered; this also keeps front()
  // from being called on an empty list.
  if (list.empty() || IsAvailable(Language::English)) return Language::English;
  return list.front();
}

Language Languages::GetNextLanguage() {
  const Language current = GetLanguage();
  const auto& list = available_languages();
  auto it = std::find(list.begin(), list.end(), current);
  // From here on the list holds the current language, so front() below is valid. With English,
  // German, French, the language after French is English.
  if (it == list.end()) return current;
  ++it;
  return it == list.end() ? list.front() : *it;
}

Language Languages::GetSystemLanguage() {
  const DeviceLanguage code = platform::Device::deviceLanguage();
  Language lang = Language::None;
  switch (code) {
    case DeviceLanguage::Catalan:
      lang = Language::Spanish;
      break;
    case DeviceLanguage::ChineseSimplified:
    case DeviceLanguage::ChineseTraditional:
      lang = Language::Chinese;
      break;
    case DeviceLanguage::Unknown:
      // On other platforms an unknown device language stays None, which DetectLanguage then
      // replaces by the main language when it checks availability.
      if (platform::Device::platform() == platform::RuntimePlatform::Android)
        lang = QueryPhoneLanguage();
      break;
    default: {
      // Only 1 to 39 reach here; 0 (no language) stays None.
      const auto value = static_cast<int32_t>(code);
      // The remaining device codes are taken over by number, so the two enums must keep the same
      // values; IsLanguage stops numbers without a member.
      if (IsLanguage(value)) lang = static_cast<Language>(value);
    }
  }
  KeltoDebugExtensions::Log(KeltoDebug::Localization,
                            "Device language is " + std::string(ToString(lang)));
  return lang;
}

Language Languages::DetectLanguage(bool checkAvailable) {
  if (run_language != Language::None && IsAvailable(run_language)) return run_language;
  const int stored = platform::Prefs::GetInt(settings_lang_pref, 0);
  // The stored number may name a language that is no longer a member or no longer offered, so both
  // are checked before it is used. Zero means nothing was stored.
  if (stored != 0 && IsLanguage(stored) && IsAvailable(static_cast<Language>(stored)))
    return static_cast<Language>(stored);
  Language d = GetSystemLanguage();
  if (checkAvailable && !IsAvailable(d)) {
    // A Ukrainian device with English and Russian offered gets Russian. With only English and
    // German offered, Russian fails the second check and the main language, English, is returned.
    d = GetOverrideLanguage(d);
    if (!IsAvailable(d)) return GetMainLanguage();
  }
  return d;
}

Language Languages::GetOverrideLanguage(Language lang) {
  switch (lang) {
    case Language::Belarusian:
    case Language::Latvian:
    case Language::Lithuanian:
    case Language::Ukrainian:
      return Language::Russian;
    default:
      return lang;
  }
}

bool Languages::IsMuslim() {
  // Asks for the device language, so the language chosen in the game has no influence on the
  // answer.
  switch (GetSystemLanguage()) {
    case Language::Arabic:
    case Language::Indonesian:
    case Language::Turkish:
    case Language::Kazakh:
      return true;
    default:
      return false;
  }
}

void Languages::SaveSetting(Language lang) {
  if (save_suspended) return;
  platform::Prefs::SetInt(settings_lang_pref, static_cast<int>(lang));
  NextFrameCall::SavePrefs();
}

SafeEvent<void(Language)>& Languages::OnLangChange() {
  return LocalizationManager::OnLanguageLoaded();
}

}  // namespace Kelto::Localization
