/*
 * Names a size; a value outside the enum becomes its number, so 5 gives "5".
 */
#include "game/hidden_objects/ho_size.h"

namespace Game {

std::string ToString(HOSize size) {
  switch (size) {
    case HOSize::Small:
      return "Small";
    case HOSize::Medium:
      return "Medium";
    case HOSize::Large:
      return "Large";
  }
  return std::to_string(static_cast<int>(size));
}

}  // namespace Game
