/*
 * Maps scene identifiers to names and back through one table whose index is the enum value.
 */
#include "game/scenes.h"

#include <cctype>

namespace Game {
namespace {

// The order has to match the Scenes enum, since both directions cast between index and value:
// index 6 is LivingRoom. A new member needs its name here and a larger size here and in
// EnumValues.
constexpr std::array<std::string_view, 23> kNames = {
    "None",       "RateMeScene", "HomeADSBox", "MainMenu",      "Sample", "Map",
    "LivingRoom", "Game1",       "Game2",      "Game3",         "Game4",  "Game5",
    "Game6",      "Game7",       "Game8",      "Game9",         "Game10", "Game11",
    "Game12",     "Game13",      "HOGame",     "LivingRoomEnd", "Goodbye"};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace

std::string_view ToString(Scenes scene) {
  // A negative value becomes a huge index in this cast, so the single upper bound check rejects it
  // too.
  const auto index = static_cast<size_t>(scene);
  return index < kNames.size() ? kNames[index] : std::string_view();
}

std::optional<Scenes> ParseScenes(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (EqualsIgnoreCase(kNames[i], name)) return static_cast<Scenes>(i);
  }
  return std::nullopt;
}

const std::array<Scenes, 23>& EnumValues(Scenes) {
  static const std::array<Scenes, 23> values = [] {
    std::array<Scenes, 23> v{};
    // Relies on the enum running from 0 without gaps.
    for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<Scenes>(i);
    return v;
  }();
  return values;
}

}  // namespace Game
