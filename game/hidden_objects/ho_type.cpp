/*
 * Converts item kinds to text and back through one table indexed by enum value, so its order must
 * follow HOType.
 */
#include "game/hidden_objects/ho_type.h"

#include <array>

namespace Game {

namespace {

constexpr std::array<std::string_view, kHOTypeCount> kNames = {
    "Empty",    "Key",        "Lemon",  "Apple", "Plane",  "Banana",   "Drum", "Bear",
    "Ship",     "\u0421rown", "Tomato", "Dino",  "Kettle", "Rocket",   "Car",  "Horse",
    "Cucumber", "Pineapple",  "Mango",  "Ball",  "Toy",    "Spaghetti"};

}  // namespace

std::string ToString(HOType type) {
  const int i = static_cast<int>(type);
  // Checked before indexing the table: 22 gives the text "22", which ParseHOType does not accept
  // back.
  if (i < 0 || i >= kHOTypeCount) return std::to_string(i);
  return std::string(kNames[static_cast<size_t>(i)]);
}

std::optional<HOType> ParseHOType(std::string_view text) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == text) return static_cast<HOType>(i);
  }
  return std::nullopt;
}

}  // namespace Game
