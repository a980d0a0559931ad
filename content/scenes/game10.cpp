// Game 10: being built; until then the stand-in level.
#include "content/scenes/game10.h"

#include "content/scenes/placeholder_level.h"
#include "game/scenes.h"

namespace content {

void BuildGame10(platform::Scene& scene) {
  BuildPlaceholderLevel(scene, Game::Scenes::Game10);
}

}  // namespace content
