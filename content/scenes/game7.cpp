#include "content/scenes/game7.h"

#include "content/scenes/placeholder_level.h"

namespace content {

// Until the scene is built.
void BuildGame7(platform::Scene& scene) {
  BuildPlaceholderLevel(scene, Game::Scenes::Game7);
}

}  // namespace content
