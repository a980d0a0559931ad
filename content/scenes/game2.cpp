#include "content/scenes/game2.h"

#include "content/scenes/placeholder_level.h"

namespace content {

// Until the scene is built.
void BuildGame2(platform::Scene& scene) {
  BuildPlaceholderLevel(scene, Game::Scenes::Game2);
}

}  // namespace content
