// Locale names as the environment and the device spell them.
//
// The device language is reported as the lower-case primary language subtag:
// the two-letter ISO 639-1 code ("ru", "en"), or the three-letter code for the
// few languages that have no two-letter one ("fil"). Region and script are kept
// beside it because a few languages split on them (Chinese simplified or
// traditional).
#pragma once

#include <string>
#include <string_view>

namespace platform {

struct LocaleName {
  std::string language = "en";  // lower case
  std::string script;           // title case ("Hant"), empty when not given
  std::string region;           // upper case ("RU", "419"), empty when not given

  bool operator==(const LocaleName&) const = default;
};

// Accepts POSIX ("ru_RU.UTF-8", "sr_RS@latin") and BCP 47 ("zh-Hant-TW") forms.
// "C", "POSIX", empty or malformed text is English, the environment's default.
LocaleName ParseLocale(std::string_view text);

// The locale that decides the language of messages: LC_ALL, else LC_MESSAGES,
// else LANG; an empty variable counts as unset (POSIX). Null for unset.
std::string_view MessagesLocale(const char* lc_all, const char* lc_messages, const char* lang);

// The same, read from the process environment.
LocaleName LocaleFromEnvironment();

// The language's name in English ("Russian"), as the phone's locale service
// displays it; the code itself when the language is not known here.
std::string EnglishLanguageName(std::string_view code);

}  // namespace platform
