#include "content/scenes/game4.h"

#include "content/scenes/placeholder_level.h"

namespace content {

// Until the scene is built.
void BuildGame4(platform::Scene& scene) {
  BuildPlaceholderLevel(scene, Game::Scenes::Game4);
}

}  // namespace content
