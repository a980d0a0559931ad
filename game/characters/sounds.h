// Sound-effect clip names, and `Sound`: an effect chosen by name in a scene's
// set-up rather than by clip. `Sounds::GetClip` maps one to the other; an
// empty name means nothing to play.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game::Speeches {

enum class Sound {
  None = 0,
  Fire = 1,
  WaterFlow = 2,
  KidLounge = 3,
  OpenDoor = 4,
  Click = 5,
  ObjectClick = 6,
  OpenDoor_2 = 7,
  OpenDoor_3 = 8,
  NewspaperMoving = 9,
  KeyDropDown = 10,
  Box = 11,
  Sieve = 12,
  Stairs = 13,
};

// Member names as text; a value outside the enumeration gives its number.
std::string ToString(Sound sound);
// Exact member names; nullopt for anything else.
std::optional<Sound> ParseSound(std::string_view name);

class Sounds {
 public:
  static inline const std::string Hint = "hint";
  static inline const std::string DoorOpening = "l3_door";
  static inline const std::string DoorOpeningCreak = "l4_door";
  static inline const std::string WaterFlow = "l2_water";
  static inline const std::string Fire = "l4_amb";
  static inline const std::string TryLock = "l4_lock";
  static inline const std::string SlectButton_lsel = "lsel";
  static inline const std::string OpenDoor_5 = "l6_door";
  static inline const std::string Click = "click";
  static inline const std::string ObjectClick = "obj_click";
  static inline const std::string NewspaperMoving = "l6_npd";
  static inline const std::string KeyDropDown = "l6_key";
  static inline const std::string OpenBox = "l7_box";
  static inline const std::string Sieve = "l7_feed";
  static inline const std::string Stairs = "l9_stairs2";
  static inline const std::string OpenLock = "open_lock";
  static inline const std::string FallBlanket = "l11_mirror";
  static inline const std::string CleanMirror = "l11_mirror_clean";
  static inline const std::string CleanWeb = "l12_web";
  static inline const std::string Wood = "l13_wood";
  static inline const std::string OpenChest = "open_lock_n_chest";
  static inline const std::string Tadam = "tadam6";
  static inline const std::string ParrotCrick = "scream_parrot_5";

  // The clip of `sound`; "" for None and for values outside the enumeration.
  static std::string GetClip(Sound sound);
  // "Kid lounge 3" or "Kid lounge 5", each with probability one half.
  static std::string KidLounge();
  // "redMexican_parrot_1" .. "redMexican_parrot_3", uniformly.
  static std::string RandParrotCrick();
};

}  // namespace Game::Speeches
