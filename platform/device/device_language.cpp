/*
 * Maps a parsed locale to the device's language number, and that number to its name. Both
 * directions scan one constant table, so a language added there serves both lookups. Chinese is
 * settled before the table is consulted, because its variants depend on script and region, while
 * the table compares language codes alone. Nothing here keeps mutable state, and input that
 * matches nothing ends as Unknown rather than as an error.
 */
#include "platform/device/device_language.h"

#include <utility>

namespace platform {
namespace {

struct Entry {
  DeviceLanguage language;
  std::string_view name;
  // Unused slots stay empty views. SerboCroatian already fills all four, so a fifth code for one
  // language needs a larger array.
  std::string_view codes[4];
};

// The two Chinese variants have no codes: they are listed for their names, and only the branch on
// "zh" can return them.
constexpr Entry kLanguages[] = {
    {DeviceLanguage::Afrikaans, "Afrikaans", {"af"}},
    {DeviceLanguage::Arabic, "Arabic", {"ar"}},
    {DeviceLanguage::Basque, "Basque", {"eu"}},
    {DeviceLanguage::Belarusian, "Belarusian", {"be"}},
    {DeviceLanguage::Bulgarian, "Bulgarian", {"bg"}},
    {DeviceLanguage::Catalan, "Catalan", {"ca"}},
    {DeviceLanguage::Chinese, "Chinese", {"zh"}},
    {DeviceLanguage::Czech, "Czech", {"cs"}},
    {DeviceLanguage::Danish, "Danish", {"da"}},
    {DeviceLanguage::Dutch, "Dutch", {"nl"}},
    {DeviceLanguage::English, "English", {"en"}},
    {DeviceLanguage::Estonian, "Estonian", {"et"}},
    {DeviceLanguage::Faroese, "Faroese", {"fo"}},
    {DeviceLanguage::Finnish, "Finnish", {"fi"}},
    {DeviceLanguage::French, "French", {"fr"}},
    {DeviceLanguage::German, "German", {"de"}},
    {DeviceLanguage::Greek, "Greek", {"el"}},
    {DeviceLanguage::Hebrew, "Hebrew", {"he"}},
    {DeviceLanguage::Hungarian, "Hungarian", {"hu"}},
    {DeviceLanguage::Icelandic, "Icelandic", {"is"}},
    {DeviceLanguage::Indonesian, "Indonesian", {"id"}},
    {DeviceLanguage::Italian, "Italian", {"it"}},
    {DeviceLanguage::Japanese, "Japanese", {"ja"}},
    {DeviceLanguage::Korean, "Korean", {"ko"}},
    {DeviceLanguage::Latvian, "Latvian", {"lv"}},
    {DeviceLanguage::Lithuanian, "Lithuanian", {"lt"}},
    {DeviceLanguage::Norwegian, "Norwegian", {"no", "nb", "nn"}},
    {DeviceLanguage::Polish, "Polish", {"pl"}},
    {DeviceLanguage::Portuguese, "Portuguese", {"pt"}},
    {DeviceLanguage::Romanian, "Romanian", {"ro"}},
    {DeviceLanguage::Russian, "Russian", {"ru"}},
    {DeviceLanguage::SerboCroatian, "SerboCroatian", {"sh", "sr", "hr", "bs"}},
    {DeviceLanguage::Slovak, "Slovak", {"sk"}},
    {DeviceLanguage::Slovenian, "Slovenian", {"sl"}},
    {DeviceLanguage::Spanish, "Spanish", {"es"}},
    {DeviceLanguage::Swedish, "Swedish", {"sv"}},
    {DeviceLanguage::Thai, "Thai", {"th"}},
    {DeviceLanguage::Turkish, "Turkish", {"tr"}},
    {DeviceLanguage::Ukrainian, "Ukrainian", {"uk"}},
    {DeviceLanguage::Vietnamese, "Vietnamese", {"vi"}},
    {DeviceLanguage::ChineseSimplified, "ChineseSimplified", {}},
    {DeviceLanguage::ChineseTraditional, "ChineseTraditional", {}},
    {DeviceLanguage::Unknown, "Unknown", {}},
};

}  // namespace

DeviceLanguage DeviceLanguageOf(const LocaleName& locale) {
  if (locale.language == "zh") {
    // An explicit script outranks the region: script "Hant" with region "CN" gives
    // ChineseTraditional. The comparison is exact, so "hant" would fall through to the region
    // tests.
    if (locale.script == "Hant") return DeviceLanguage::ChineseTraditional;
    if (locale.script == "Hans") return DeviceLanguage::ChineseSimplified;
    if (locale.region == "TW" || locale.region == "HK" || locale.region == "MO") {
      return DeviceLanguage::ChineseTraditional;
    }
    // A region other than the three above means simplified, so "SG" gives ChineseSimplified; a
    // bare "zh" stays plain Chinese.
    if (!locale.region.empty()) return DeviceLanguage::ChineseSimplified;
    return DeviceLanguage::Chinese;
  }
  for (const Entry& e : kLanguages) {
    for (std::string_view code : e.codes) {
      // Without the empty check, a locale with no language would equal Afrikaans's first unused
      // slot and be reported as Afrikaans.
      if (!code.empty() && code == locale.language) return e.language;
    }
  }
  return DeviceLanguage::Unknown;
}

std::string_view ToString(DeviceLanguage language) {
  for (const Entry& e : kLanguages) {
    if (e.language == language) return e.name;
  }
  return "Unknown";
}

}  // namespace platform
