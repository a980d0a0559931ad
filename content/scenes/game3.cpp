#include "content/scenes/game3.h"

#include "content/scenes/placeholder_level.h"

namespace content {

// Until the scene is built.
void BuildGame3(platform::Scene& scene) {
  BuildPlaceholderLevel(scene, Game::Scenes::Game3);
}

}  // namespace content
