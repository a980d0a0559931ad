// The hidden-object game: levels of rooms and long walls where the player
// finds the items a panel lists.
//
// This folder's level side: `HOLevel` (task choice, placement, finding,
// grading, hints), its records (`LevelTask`, `HObjectTask`, `ResultValues`,
// `SortingLayer`), the places `HOSpawn`, the scrolling `LevelMovement` and the
// idle timer `PeriodController`. Items, furniture and the manager live beside
// them (`HiddenObject`, `HOManager`, ...), the panels in `UIManager`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game {

// Kind of item. `Сrown` begins with the Cyrillic capital Es (U+0421), as the
// level data names it; ToString gives that exact text.
enum class HOType {
  Empty = 0,
  Key = 1,
  Lemon = 2,
  Apple = 3,
  Plane = 4,
  Banana = 5,
  Drum = 6,
  Bear = 7,
  Ship = 8,
  Сrown = 9,
  Tomato = 10,
  Dino = 11,
  Kettle = 12,
  Rocket = 13,
  Car = 14,
  Horse = 15,
  Cucumber = 16,
  Pineapple = 17,
  Mango = 18,
  Ball = 19,
  Toy = 20,
  Spaghetti = 21,
};

inline constexpr int kHOTypeCount = 22;

std::string ToString(HOType type);
// Exact member names only; nullopt for anything else (a Latin "Crown" too).
std::optional<HOType> ParseHOType(std::string_view text);

}  // namespace Game
