#include "content/scenes/game6.h"

#include "content/scenes/placeholder_level.h"

namespace content {

// Until the scene is built.
void BuildGame6(platform::Scene& scene) {
  BuildPlaceholderLevel(scene, Game::Scenes::Game6);
}

}  // namespace content
