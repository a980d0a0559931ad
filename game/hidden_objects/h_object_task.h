#pragma once

#include "game/hidden_objects/ho_type.h"

namespace Game {

// One kind of item of a task. In a task definition `count` is how many the
// level places and asks for; in the running copy it is how many were found.
struct HObjectTask {
  HObjectTask() = default;
  HObjectTask(HOType type, int count) : type(type), count(count) {}

  HOType type = HOType::Empty;
  int count = 0;
};

}  // namespace Game
