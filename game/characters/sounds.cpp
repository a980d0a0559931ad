/*
 * Turns Sound values into text, text back into values, and values into clip names. The text
 * conversions share one table, while GetClip has its own switch, so a new effect needs an entry in
 * both.
 */
#include "game/characters/sounds.h"

#include <array>
#include <utility>

#include "platform/base/random.h"

namespace Game::Speeches {

namespace {

constexpr std::array<std::pair<Sound, std::string_view>, 14> kNames = {{
    {Sound::None, "None"},
    {Sound::Fire, "Fire"},
    {Sound::WaterFlow, "WaterFlow"},
    {Sound::KidLounge, "KidLounge"},
    {Sound::OpenDoor, "OpenDoor"},
    {Sound::Click, "Click"},
    {Sound::ObjectClick, "ObjectClick"},
    {Sound::OpenDoor_2, "OpenDoor_2"},
    {Sound::OpenDoor_3, "OpenDoor_3"},
    {Sound::NewspaperMoving, "NewspaperMoving"},
    {Sound::KeyDropDown, "KeyDropDown"},
    {Sound::Box, "Box"},
    {Sound::Sieve, "Sieve"},
    {Sound::Stairs, "Stairs"},
}};

}  // namespace

// A value without a row comes out as its number, for example "14", which ParseSound does not read
// back.
std::string ToString(Sound sound) {
  for (const auto& [value, name] : kNames)
    if (value == sound) return std::string(name);
  return std::to_string(static_cast<int>(sound));
}

std::optional<Sound> ParseSound(std::string_view name) {
  for (const auto& [value, text] : kNames)
    if (text == name) return value;
  return std::nullopt;
}

std::string Sounds::GetClip(Sound sound) {
  switch (sound) {
    case Sound::Fire:
      return Fire;
    case Sound::WaterFlow:
      return WaterFlow;
    case Sound::KidLounge:
      return KidLounge();
    case Sound::OpenDoor:
      // Enumerator and clip constant names do not line up for doors: OpenDoor gives OpenDoor_5,
      // while OpenDoor_2 and OpenDoor_3 give DoorOpening and DoorOpeningCreak.
      return OpenDoor_5;
    case Sound::Click:
      return Click;
    case Sound::ObjectClick:
      return ObjectClick;
    case Sound::OpenDoor_2:
      return DoorOpening;
    case Sound::OpenDoor_3:
      return DoorOpeningCreak;
    case Sound::NewspaperMoving:
      return NewspaperMoving;
    case Sound::KeyDropDown:
      return KeyDropDown;
    case Sound::Box:
      return OpenBox;
    case Sound::Sieve:
      return Sieve;
    case Sound::Stairs:
      return Stairs;
    case Sound::None:
      break;
  }
  return "";
}

std::string Sounds::KidLounge() {
  // The upper bound is exclusive, so the draw is 0 or 1.
  return platform::Random::Range(0, 2) == 0 ? "Kid lounge 3" : "Kid lounge 5";
}

std::string Sounds::RandParrotCrick() {
  // Draws 1, 2 or 3, as 4 is excluded.
  return "redMexican_parrot_" + std::to_string(platform::Random::Range(1, 4));
}

}  // namespace Game::Speeches
