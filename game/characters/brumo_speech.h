// Voice clip names of the family's lines, so that scenes say
// `BrumoSpeech::WellDone` rather than a file name. A name is handed to the
// audio system as it is (clips are found case-insensitively in the current
// language's voices). Prefixes: "brm-" Brumo, "ji-" Dadedu, "n-" the narrator
// and Grandmother, "m-" Mother.
#pragma once

#include <string>

namespace Game::Speeches {

class BrumoSpeech {
 public:
  static inline const std::string Good = "brm-1";
  static inline const std::string Correctly = "brm-4";
  static inline const std::string Wow = "brm-2";
  static inline const std::string NowOpenDoor = "brm-31";
  static inline const std::string NowOpenDoorWithKey = "brm-53";
  static inline const std::string KeyIsOnCactus = "brm-52";
  static inline const std::string ThisIsVeryBad = "brm-19";
  static inline const std::string ToContinueWeNeedToCleanTheHall = "brm-54";
  static inline const std::string WellDone = "brm-10";
  static inline const std::string ThePassageToTheSecondFloorIsClosed = "brm-56";
  static inline const std::string ClickIt = "brm-9";
  static inline const std::string WhatABeautifulTojMotherHas = "brm-17";
  static inline const std::string DoorHandleIsTooHigh = "brm-55";
  static inline const std::string TheKeyIsHereSomewhereLetsFindIt = "brm-58";
  static inline const std::string LetUseOldSpyTrick = "brm-59";
  static inline const std::string LetPutNewspaperUnderDoor = "brm-60";
  static inline const std::string NowWeNeedToReleaseTheKey = "brm-62";
  static inline const std::string HungryParrot = "brm-63";
  static inline const std::string TheWayIsClean = "brm-64";
  static inline const std::string PalletItemsIsNearTheDoor = "brm-34";
  static inline const std::string ThatsItRoofHatch = "brm-65";
  static inline const std::string NowWeCanReachTheRoof = "brm-36";
  static inline const std::string LetsBuildPramid = "brm-66";
  static inline const std::string LetsPutTheBoxes = "brm-37";
  static inline const std::string JiClimbOn = "brm-38";
  static inline const std::string JiIsAfraid = "brm-39";
  static inline const std::string ItIsVeryDark = "brm-67";
  // The same clip as TheWayIsClean.
  static inline const std::string WayIsClear = "brm-64";
  static inline const std::string NoJiWeHere = "brm-40";
  static inline const std::string GoToAttic = "brm-20";
  static inline const std::string NeedToGoHome = "brm-21";
  static inline const std::string GateIsClosed = "brm-47";
  static inline const std::string LockIsHigh = "brm-48";
  static inline const std::string ItsBetterButStuckIsNoEnough = "brm-49";
  static inline const std::string LetOpenGates = "brm-50";
  static inline const std::string DoorIsClosed = "brm-51";
  static inline const std::string WeAreAlmostThere = "brm-68";
  static inline const std::string MothersToyIsHere = "brm-42";
  static inline const std::string KeyMustBeHere = "brm-43";
  static inline const std::string HereIsKeyBut = "brm-44";
  static inline const std::string HowLovely = "brm-45";
  static inline const std::string LetsTakeInHomeToMother = "brm-46";
  // The goodbye at the end of a session a parent set.
  static inline const std::string TimeToRestGoodbye = "brm-70";

  // One of "brm-27" .. "brm-30", uniformly (engine random numbers).
  static std::string Joy();
  // One of "brm-11" .. "brm-14", uniformly.
  static std::string WeNeedIt();
};

}  // namespace Game::Speeches
