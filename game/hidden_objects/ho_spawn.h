#pragma once

#include <algorithm>
#include <vector>

#include "game/hidden_objects/ho_size.h"
#include "game/hidden_objects/sorting_layer.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"

namespace Game {

class HiddenObject;

// A place where one item may lie. Its parent object is what holds it (a door,
// a drawer, a cover or a plain piece of the room); the level disables that
// parent's box collider when it ends.
class HOSpawn : public platform::Component {
 public:
  bool Accepts(HOSize size) const {
    return std::find(availableSizes.begin(), availableSizes.end(), size) != availableSizes.end();
  }

  // 1 to 3 entries; a place with fewer entries is preferred for its sizes.
  std::vector<HOSize> availableSizes;
  SortingLayer sortingSettings;
  float scaleFactor = 1;
  // The item placed here; reads empty once a found item is destroyed.
  platform::Ref<HiddenObject> hiddenObject;
  // Stays true after the item is found: a place is used once per level.
  bool isBusy = false;
};

}  // namespace Game
