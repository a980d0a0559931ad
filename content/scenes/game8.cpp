#include "content/scenes/game8.h"

#include "content/scenes/placeholder_level.h"

namespace content {

// Until the scene is built.
void BuildGame8(platform::Scene& scene) {
  BuildPlaceholderLevel(scene, Game::Scenes::Game8);
}

}  // namespace content
