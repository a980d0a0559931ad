// The progress record: which level scenes the player has completed.
//
// Folder face (game/progress/):
//   game_progress.h   this file: the record in the preferences store
//   map_controller.h  the map's controller; for now its statics
//                     (`SaveCurrentLevel`, `_buildWay`), the map scene adds the rest
//   game_settings.h   the player's sound, vibration and language settings
//
// One integer per level scene, key = the `Scenes` member name exactly
// ("Game1" ... "Game13"), 1 = completed. Only 1 counts; an absent key reads
// as 0. Writers store 1 or 0 and never delete a key. Every write asks the
// next-frame queue for one preferences save, so a completion survives a crash
// from the next frame on.
//
// Main thread only.
#pragma once

#include <span>
#include <string_view>

#include "game/scenes.h"

namespace Game {

class GameProgress {
 public:
  // The record's key of a scene: its member name.
  static std::string_view Key(Scenes scene) { return ToString(scene); }

  static bool IsCompleted(Scenes scene);
  static void SetCompleted(Scenes scene);
  // Stores 0 (the key stays).
  static void SetNotCompleted(Scenes scene);

  // Marks the current scene completed. True when this was its first
  // completion (the stored value was not 1); false leaves the record as it was.
  static bool RecordCurrentScene();

  // The record side of the map's operations, over the target scenes of its
  // points: every one completed / every one back to 0 (scenes the list does
  // not name keep their values).
  static void OpenAll(std::span<const Scenes> scenes);
  static void ClearAll(std::span<const Scenes> scenes);
  // Clears `scenes`, then reloads the current scene behind a 2 s fade.
  static void RemoveAllGameProgress(std::span<const Scenes> scenes);

  // Every `Scenes` member whose name begins with "Game" (case-sensitive):
  // Game1 .. Game13, not HOGame.
  static std::span<const Scenes> GameScenes();
  // The unlock switch (`KeltoSettings::isUnlockedProgress`): when on, every
  // game scene is stored completed. Switching it off later locks nothing.
  // Returns whether it was on. The main menu calls it when it is created.
  static bool ApplyUnlockSwitch();
};

}  // namespace Game
