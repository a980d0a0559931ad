/*
 * Works out which language, script and region a locale string names, and gives languages their
 * English names. For the environment, the deciding variable is picked first and its text is then
 * parsed into a `LocaleName`. Parsing puts case and old language codes into one form, so results
 * can be compared directly and the language code can be looked up in the name table as it is.
 */
#include "platform/device/locale_name.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

// True for an empty view, so callers check the length as well. The cast matters because the ctype
// functions are undefined for negative char values.
bool AllOf(std::string_view s, int (*pred)(int)) {
  return std::all_of(s.begin(), s.end(),
                     [pred](char c) { return pred(static_cast<unsigned char>(c)) != 0; });
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Java still reports three withdrawn ISO codes; keep one spelling per language.
std::string CanonicalLanguage(std::string code) {
  if (code == "iw") return "he";
  if (code == "in") return "id";
  if (code == "ji") return "yi";
  return code;
}

}  // namespace

LocaleName ParseLocale(std::string_view text) {
  // Encoding and modifier are cut off first: "ru_RU.UTF-8" becomes "ru_RU", and "sr_RS@latin"
  // becomes "sr_RS".
  text = text.substr(0, text.find_first_of(".@"));
  if (text.empty() || text == "C" || text == "POSIX") return {};

  LocaleName result;
  size_t start = 0;
  bool first = true;
  // Each round takes the text up to the next separator. For "ru_RU", start goes 0, 3, 6, and 6 is
  // past the size of 5, which ends the loop.
  while (start <= text.size()) {
    size_t end = text.find_first_of("_-", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view part = text.substr(start, end - start);
    if (first) {
      // A bad language rejects the whole text, while later parts that fit nowhere are skipped.
      if (part.size() < 2 || part.size() > 3 || !AllOf(part, std::isalpha)) return {};
      result.language = CanonicalLanguage(Lower(part));
      first = false;
    } else if (part.size() == 4 && AllOf(part, std::isalpha) && result.script.empty() &&
               result.region.empty()) {
      // A script counts only before the region, so in "zh-Hant-TW" "Hant" is the script, but four
      // letters after a region are ignored.
      result.script = Lower(part);
      result.script[0] =
          static_cast<char>(std::toupper(static_cast<unsigned char>(result.script[0])));
    } else if (result.region.empty() && ((part.size() == 2 && AllOf(part, std::isalpha)) ||
                                         (part.size() == 3 && AllOf(part, std::isdigit)))) {
      // The first fitting part wins. Digits pass through `Upper` unchanged, so "419" stays as it
      // is.
      result.region = Upper(part);
    }
    start = end + 1;
  }
  return result;
}

// The result views the caller's string without copying it, so it lasts only as long as that
// string.
std::string_view MessagesLocale(const char* lc_all, const char* lc_messages, const char* lang) {
  for (const char* value : {lc_all, lc_messages, lang}) {
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

// `ParseLocale` copies what it keeps, so the result doesn't depend on later changes to the
// environment.
LocaleName LocaleFromEnvironment() {
  return ParseLocale(
      MessagesLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")));
}

// The match is exact and case-sensitive: "ru" gives "Russian", but "RU" comes back as "RU".
std::string EnglishLanguageName(std::string_view code) {
  static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
      {"af", "Afrikaans"},
      {"ar", "Arabic"},
      {"az", "Azerbaijani"},
      {"be", "Belarusian"},
      {"bg", "Bulgarian"},
      {"bn", "Bangla"},
      {"bs", "Bosnian"},
      {"ca", "Catalan"},
      {"cs", "Czech"},
      {"cy", "Welsh"},
      {"da", "Danish"},
      {"de", "German"},
      {"el", "Greek"},
      {"en", "English"},
      {"es", "Spanish"},
      {"et", "Estonian"},
      {"eu", "Basque"},
      {"fa", "Persian"},
      {"fi", "Finnish"},
      {"fil", "Filipino"},
      {"fo", "Faroese"},
      {"fr", "French"},
      {"ga", "Irish"},
      {"gl", "Galician"},
      {"he", "Hebrew"},
      {"hi", "Hindi"},
      {"hr", "Croatian"},
      {"hu", "Hungarian"},
      {"hy", "Armenian"},
      {"id", "Indonesian"},
      {"is", "Icelandic"},
      {"it", "Italian"},
      {"ja", "Japanese"},
      {"ka", "Georgian"},
      {"kk", "Kazakh"},
      {"ko", "Korean"},
      {"ky", "Kyrgyz"},
      {"lt", "Lithuanian"},
      {"lv", "Latvian"},
      {"mk", "Macedonian"},
      {"mn", "Mongolian"},
      {"ms", "Malay"},
      {"nb", "Norwegian Bokmål"},
      {"nl", "Dutch"},
      {"nn", "Norwegian Nynorsk"},
      {"no", "Norwegian"},
      {"pl", "Polish"},
      {"pt", "Portuguese"},
      {"ro", "Romanian"},
      {"ru", "Russian"},
      {"sk", "Slovak"},
      {"sl", "Slovenian"},
      {"sq", "Albanian"},
      {"sr", "Serbian"},
      {"sv", "Swedish"},
      {"sw", "Swahili"},
      {"ta", "Tamil"},
      {"th", "Thai"},
      {"tl", "Tagalog"},
      {"tr", "Turkish"},
      {"uk", "Ukrainian"},
      {"ur", "Urdu"},
      {"uz", "Uzbek"},
      {"vi", "Vietnamese"},
      {"zh", "Chinese"},
  };
  for (const auto& [c, name] : kNames) {
    if (c == code) return std::string(name);
  }
  return std::string(code);
}

}  // namespace platform
