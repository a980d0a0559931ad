#include "game/characters/speech_kinds.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace Game::Speeches {
namespace {

// Brumo's praise and cheers and his "we need that" as he takes a thing, the
// hidden-object room's praise, and the rating dialogue. The story's lines
// (the narrator, Grandmother, Mother) are for hearing again.
constexpr std::array<std::string_view, 18> kNotInstructions = {
    "brm-1",  "brm-2",  "brm-4",     "brm-10",     "brm-11",     "brm-12",
    "brm-13", "brm-14", "brm-19",    "brm-27",     "brm-28",     "brm-29",
    "brm-30", "brm-45", "uv-brm-97", "uv-brm-101", "uv-brm-106", "kelto_rateme_dialogue"};
// Dadedu, the little one, only ever reacts.
constexpr std::string_view kDadeduPrefix = "ji-";

}  // namespace

bool IsInstruction(std::string_view clip) {
  std::string lower(clip);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower.empty() || lower.starts_with(kDadeduPrefix)) return false;
  return std::find(kNotInstructions.begin(), kNotInstructions.end(), lower) ==
         kNotInstructions.end();
}

}  // namespace Game::Speeches
