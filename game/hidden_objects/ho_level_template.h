#pragma once

#include <functional>

namespace platform {
class GameObject;
}

namespace Game {

// A level of the manager's lists: the level's `id` (what the map names) and
// the builder that fills a fresh object with the level (its `HOLevel` with
// that id, the room, the furniture and the places). The engine has no object
// cloning, so creating "a copy of the template" is building a new object.
struct HOLevelTemplate {
  int id = 0;
  std::function<void(platform::GameObject&)> build;
};

}  // namespace Game
