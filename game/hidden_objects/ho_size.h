#pragma once

#include <string>

namespace Game {

// Size class of an item and of a place that can take it.
enum class HOSize { Small = 0, Medium = 1, Large = 2 };

std::string ToString(HOSize size);

}  // namespace Game
