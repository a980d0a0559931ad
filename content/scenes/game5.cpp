#include "content/scenes/game5.h"

#include "content/scenes/placeholder_level.h"

namespace content {

// Until the scene is built.
void BuildGame5(platform::Scene& scene) {
  BuildPlaceholderLevel(scene, Game::Scenes::Game5);
}

}  // namespace content
