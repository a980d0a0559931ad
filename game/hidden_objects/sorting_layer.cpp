/*
 * Maps a layer to its engine name; a value outside the enum comes back as its number, so 7 gives
 * "7".
 */
#include "game/hidden_objects/sorting_layer.h"

namespace Game {

std::string ToString(SLayer layer) {
  switch (layer) {
    case SLayer::Bg:
      return "Bg";
    case SLayer::Default:
      return "Default";
    case SLayer::tower:
      return "tower";
    case SLayer::UI:
      return "UI";
    case SLayer::foreground:
      return "foreground";
  }
  return std::to_string(static_cast<int>(layer));
}

}  // namespace Game
