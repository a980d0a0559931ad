// MapController: the level map's controller.
//
// This file holds the map's part of the progress record: `SaveCurrentLevel`,
// which every level's manager calls when the level is won, and the in-memory
// `_buildWay` flag it leaves for the map. The map scene's behaviour (points,
// ways, activation, autorun, and the instance operations `OpenAll` and
// `RemoveAllGameProgress`, which forward to `GameProgress::OpenAll` /
// `GameProgress::RemoveAllGameProgress` over the points' target scenes) is
// added to this class by the map's own files.
#pragma once

#include "platform/object/component.h"

namespace Game {

class MapController : public platform::Component {
 public:
  // Set by the first completion of a level, consumed by the map's next
  // activation (draw the newest way slowly). Process lifetime, not persisted.
  static inline bool _buildWay = false;

  // Marks the current scene completed; on its first completion also sets
  // `_buildWay`. A replayed level changes neither.
  static void SaveCurrentLevel();
};

}  // namespace Game
