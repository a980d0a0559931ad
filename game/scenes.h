// The game's scene identifiers. A scene's name is the member name; the
// build's scene list holds scenes of exactly these names.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Game {

enum class Scenes : int32_t {
  None = 0,
  RateMeScene = 1,
  HomeADSBox = 2,
  MainMenu = 3,
  Sample = 4,
  Map = 5,
  LivingRoom = 6,
  Game1 = 7,
  Game2 = 8,
  Game3 = 9,
  Game4 = 10,
  Game5 = 11,
  Game6 = 12,
  Game7 = 13,
  Game8 = 14,
  Game9 = 15,
  Game10 = 16,
  Game11 = 17,
  Game12 = 18,
  Game13 = 19,
  HOGame = 20,
  LivingRoomEnd = 21,
  // Brumo's goodbye when the session a parent set is over.
  Goodbye = 22,
};

// The member name; empty for a value that is not a member.
std::string_view ToString(Scenes scene);
// Member name, ignoring case; none when it is not a member.
std::optional<Scenes> ParseScenes(std::string_view name);
// Every member, in value order.
const std::array<Scenes, 23>& EnumValues(Scenes);

}  // namespace Game
