// Languages the framework knows, by their fixed numbers (stored in settings
// and preferences, so never renumbered).
//
// 1 to 39 share the numbering in which the device reports its language
// (platform::DeviceLanguage); 50 to 53 are languages the device has no number
// for, recognised by name. The member name is the language's text form:
// resource folder names, log lines, the text-table column.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Kelto {

enum class Language : int32_t {
  None = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  Hindi = 50,
  Filipino = 51,
  Kazakh = 52,
  Taiwanese = 53,
};

// Every member in value order, `None` first.
const std::array<Language, 44>& EnumValues(Language);

// Member name ("English"); empty for a value that is not a member.
std::string_view ToString(Language language);
// Case-insensitive member name; none when it is not a member.
std::optional<Language> ParseLanguage(std::string_view name);
// Whether the number is a member's value.
bool IsLanguage(int32_t value);

}  // namespace Kelto
