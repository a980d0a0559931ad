#pragma once

#include <string>

namespace Game {

// Sorting layers of the hidden-object scene; the member name is the engine's
// sorting-layer name (ToString), lower-case members included.
enum class SLayer { Bg = 0, Default = 1, tower = 2, UI = 3, foreground = 4 };

std::string ToString(SLayer layer);

// Layer and order given to a picture (an item placed on a place, a cover that
// leaves).
struct SortingLayer {
  SLayer layer = SLayer::Default;
  int order = 0;
};

}  // namespace Game
