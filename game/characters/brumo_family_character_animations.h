// The skeleton animation names the family's models play. Every character
// skeleton provides the ones its scenes use; names are looked up exactly,
// letter case included.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Game::Characters {

// Ties the identifiers used in code to the exact animation names stored in the skeletons, so a
// renamed clip is changed in one place. The strings go to the skeleton's animation lookup and to
// its tracks, and a name the skeleton lacks gets length 0 from AnimationLength. All hands out
// pointers to these same strings, so a new name has to be added twice: as a constant and in that
// list.
class BrumoFamilyCharacterAnimations {
 public:
  static inline const std::string Idle = "Idle1";
  static inline const std::string Walk = "Walk";
  static inline const std::string Run = "run";
  static inline const std::string Talk = "talk";
  // StopTalk compares the current idle with this string to decide whether the character stays
  // seated after a line.
  static inline const std::string IdleSit = "cut_scene/babka_sit";
  static inline const std::string TalkSit = "cut_scene/babka_sit_talk_n_1";
  static inline const std::string TalkSitLook = "cut_scene/babka_sit_talk_n_2";
  static inline const std::string Say = "Say";
  static inline const std::string Jump = "joy_jump";
  static inline const std::string JumpOnHook = "jump_hook";
  // The spelling must match the skeleton data letter for letter, so "idel" here and "jamp" further
  // down can change only together with the animations.
  static inline const std::string JumpOnHookIdle = "jump_hook_idel";
  static inline const std::string Idle2Eyes = "Idle2";
  static inline const std::string Idle2EyesArrow = "Idle_3";
  // Differs from Idle2Eyes ("Idle2") only in case and underscore; the two are separate names and
  // cannot stand in for each other.
  static inline const std::string Idle2Look = "idle_2";
  static inline const std::string LookHook = "look_hook";
  static inline const std::string LookAround = "look_around";
  static inline const std::string LookAroundNDown = "look_around_Brumo";
  static inline const std::string ReachOut = "reach_out";
  // TakeObject and DropObject both play this clip and attach or release the object at half its
  // length.
  static inline const std::string Take = "take";
  static inline const std::string Carry = "Ji_bucket";
  static inline const std::string HoldCapacity = "water_cactus";
  static inline const std::string HoldBackCapacity = "draw_water_idel";
  static inline const std::string OpenDoorHigh = "Ji_key";
  static inline const std::string OpenDoor = "Ji_key2";
  static inline const std::string Cactus = "kaktus";
  static inline const std::string Happy = "Happy_1";
  static inline const std::string LookUpUHands = "cut_scene/ruki";
  static inline const std::string LookUp = "cut_scene/looking_up";
  static inline const std::string PushAwayLeg = "push_away_leg";
  static inline const std::string PushBackLeg = "push_back_leg";
  static inline const std::string OpenLockWLookingIn = "Tuve_key";
  static inline const std::string OpenChestLock = "Tuve_key2";
  static inline const std::string StretchLeft = "tuva_feed";
  // GoUp falls back to this one when it is given an empty animation name.
  static inline const std::string GoUpTheStairs = "stairs2";
  static inline const std::string GoUpThe45 = "stairs";
  static inline const std::string Stairs_Jump = "stairs_jamp";
  static inline const std::string Stairs_Jump_Idle = "stairs_jamp_idel";
  static inline const std::string Stairs_Jump_Down = "stairs_jamp_down";
  static inline const std::string ClimOn = "key2";
  static inline const std::string ClimDown = "key_take2";
  static inline const std::string Stretch = "stretches";
  static inline const std::string OpenBoard = "open_board";

  // Every name above, in table order (content checks and tools).
  static const std::array<const std::string*, 42>& All() {
    // Built on the first call and kept until the program ends; it holds addresses, not copies. The
    // size is written by hand: a 43rd entry does not compile until 42 is raised here and in the
    // return type, while a dropped entry leaves a null pointer at the end.
    static const std::array<const std::string*, 42> all = {
        &Idle,
        &Walk,
        &Run,
        &Talk,
        &IdleSit,
        &TalkSit,
        &TalkSitLook,
        &Say,
        &Jump,
        &JumpOnHook,
        &JumpOnHookIdle,
        &Idle2Eyes,
        &Idle2EyesArrow,
        &Idle2Look,
        &LookHook,
        &LookAround,
        &LookAroundNDown,
        &ReachOut,
        &Take,
        &Carry,
        &HoldCapacity,
        &HoldBackCapacity,
        &OpenDoorHigh,
        &OpenDoor,
        &Cactus,
        &Happy,
        &LookUpUHands,
        &LookUp,
        &PushAwayLeg,
        &PushBackLeg,
        &OpenLockWLookingIn,
        &OpenChestLock,
        &StretchLeft,
        &GoUpTheStairs,
        &GoUpThe45,
        &Stairs_Jump,
        &Stairs_Jump_Idle,
        &Stairs_Jump_Down,
        &ClimOn,
        &ClimDown,
        &Stretch,
        &OpenBoard,
    };
    return all;
  }
};

}  // namespace Game::Characters
