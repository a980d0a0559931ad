// Game 13: being built; until then the stand-in level.
#include "content/scenes/game13.h"

#include "content/scenes/placeholder_level.h"
#include "game/scenes.h"

namespace content {

void BuildGame13(platform::Scene& scene) {
  BuildPlaceholderLevel(scene, Game::Scenes::Game13);
}

}  // namespace content
