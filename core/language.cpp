/*
 * Maps languages to their names and back from one constant table. The list of values is derived
 * from that table at compile time, and the lookups scan it, so they all agree on which languages
 * exist.
 */
#include "core/language.h"

#include <utility>

#include "core/utils.h"

namespace Kelto {
namespace {

using L = Language;

// The size 44 is repeated in MakeValues, kValues and EnumValues and must change with the rows. Too
// many rows do not compile, but too few would leave trailing entries with an empty name.
constexpr std::array<std::pair<Language, std::string_view>, 44> kNames = {{
    {L::None, "None"},
    {L::Arabic, "Arabic"},
    {L::Basque, "Basque"},
    {L::Belarusian, "Belarusian"},
    {L::Bulgarian, "Bulgarian"},
    {L::Catalan, "Catalan"},
    {L::Chinese, "Chinese"},
    {L::Czech, "Czech"},
    {L::Danish, "Danish"},
    {L::Dutch, "Dutch"},
    {L::English, "English"},
    {L::Estonian, "Estonian"},
    {L::Faroese, "Faroese"},
    {L::Finnish, "Finnish"},
    {L::French, "French"},
    {L::German, "German"},
    {L::Greek, "Greek"},
    {L::Hebrew, "Hebrew"},
    {L::Hungarian, "Hungarian"},
    {L::Icelandic, "Icelandic"},
    {L::Indonesian, "Indonesian"},
    {L::Italian, "Italian"},
    {L::Japanese, "Japanese"},
    {L::Korean, "Korean"},
    {L::Latvian, "Latvian"},
    {L::Lithuanian, "Lithuanian"},
    {L::Norwegian, "Norwegian"},
    {L::Polish, "Polish"},
    {L::Portuguese, "Portuguese"},
    {L::Romanian, "Romanian"},
    {L::Russian, "Russian"},
    {L::SerboCroatian, "SerboCroatian"},
    {L::Slovak, "Slovak"},
    {L::Slovenian, "Slovenian"},
    {L::Spanish, "Spanish"},
    {L::Swedish, "Swedish"},
    {L::Thai, "Thai"},
    {L::Turkish, "Turkish"},
    {L::Ukrainian, "Ukrainian"},
    {L::Vietnamese, "Vietnamese"},
    {L::Hindi, "Hindi"},
    {L::Filipino, "Filipino"},
    {L::Kazakh, "Kazakh"},
    {L::Taiwanese, "Taiwanese"},
}};

constexpr std::array<Language, 44> MakeValues() {
  std::array<Language, 44> out{};
  for (size_t i = 0; i < kNames.size(); ++i) out[i] = kNames[i].first;
  return out;
}
constexpr std::array<Language, 44> kValues = MakeValues();

}  // namespace

const std::array<Language, 44>& EnumValues(Language) {
  // The argument only selects the overload by type; its value is not read. The order is that of
  // the table, None first and Taiwanese last.
  return kValues;
}

std::string_view ToString(Language language) {
  for (const auto& [value, name] : kNames)
    if (value == language) return name;
  return {};
}

std::optional<Language> ParseLanguage(std::string_view name) {
  // Matches whole names, so "Russian" is found but the code "ru" is not.
  for (const auto& [value, n] : kNames)
    if (Utils::EqualsIgnoreCase(n, name)) return value;
  return std::nullopt;
}

bool IsLanguage(int32_t value) {
  // Scans the table instead of testing a range, so a number between two languages that belongs to
  // neither is refused. The settings reader relies on this before it casts a number to Language.
  for (const auto& entry : kNames)
    if (static_cast<int32_t>(entry.first) == value) return true;
  return false;
}

}  // namespace Kelto
