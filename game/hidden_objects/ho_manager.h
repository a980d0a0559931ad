// HOManager: the hidden-object scene's manager; picks the level the map chose.
#pragma once

#include "platform/object/component.h"

namespace Game {

class HOManager : public platform::Component {
 public:
  // Set by the map's hidden-object panel: which list and which level `id`.
  static inline bool takeFromScroll = false;
  static inline int levelId = 0;
};

}  // namespace Game
