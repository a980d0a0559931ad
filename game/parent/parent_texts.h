// The words of the parent gate and the parent page, in the current language
// (English for a language that has none of its own). The gate writes its
// digits as words, so a child who knows the numerals cannot read it off.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/language.h"

namespace Game::Parent {

// The text of `key` in `lang` (None: the current language); the key itself
// when no table has it, so a missing text is seen rather than blank.
std::string ParentText(std::string_view key, Kelto::Language lang = Kelto::Language::None);
// "seven" / "семь"; empty outside 0 to 9.
std::string DigitWord(int digit, Kelto::Language lang = Kelto::Language::None);
// "Tap seven, then two, then nine".
std::string GateInstruction(std::span<const int> digits,
                            Kelto::Language lang = Kelto::Language::None);
// Play time for a parent: "25 min", "1 h 5 min", "less than a minute".
std::string PlayTimeText(float seconds, Kelto::Language lang = Kelto::Language::None);

}  // namespace Game::Parent
