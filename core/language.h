// Languages the framework knows, by their fixed numbers (stored in settings
// and preferences, so never renumbered).
//
// The smallest form the framework core needs; the localization subsystem
// extends the member list.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Kelto {

enum class Language : int32_t {
  English = 10,
  Russian = 30,
};

// Member name ("English"); empty for a value that is not a member.
std::string_view ToString(Language language);
// Case-insensitive member name; none when it is not a member.
std::optional<Language> ParseLanguage(std::string_view name);
// Whether the number is a member's value.
bool IsLanguage(int32_t value);

}  // namespace Kelto
