#include "content/scenes/game1.h"

#include "content/scenes/placeholder_level.h"

namespace content {

// Until the scene is built.
void BuildGame1(platform::Scene& scene) {
  BuildPlaceholderLevel(scene, Game::Scenes::Game1);
}

}  // namespace content
