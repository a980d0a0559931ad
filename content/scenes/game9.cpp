#include "content/scenes/game9.h"

#include "content/scenes/placeholder_level.h"

namespace content {

// Until the scene is built.
void BuildGame9(platform::Scene& scene) {
  BuildPlaceholderLevel(scene, Game::Scenes::Game9);
}

}  // namespace content
