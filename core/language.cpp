#include "core/language.h"

#include <array>
#include <utility>

#include "core/utils.h"

namespace Kelto {
namespace {

constexpr std::array<std::pair<Language, std::string_view>, 2> kNames = {{
    {Language::English, "English"},
    {Language::Russian, "Russian"},
}};

}  // namespace

std::string_view ToString(Language language) {
  for (const auto& [value, name] : kNames)
    if (value == language) return name;
  return {};
}

std::optional<Language> ParseLanguage(std::string_view name) {
  for (const auto& [value, n] : kNames)
    if (Utils::EqualsIgnoreCase(n, name)) return value;
  return std::nullopt;
}

bool IsLanguage(int32_t value) {
  for (const auto& entry : kNames)
    if (static_cast<int32_t>(entry.first) == value) return true;
  return false;
}

}  // namespace Kelto
