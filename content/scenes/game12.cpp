// Game 12: being built; until then the stand-in level.
#include "content/scenes/game12.h"

#include "content/scenes/placeholder_level.h"
#include "game/scenes.h"

namespace content {

void BuildGame12(platform::Scene& scene) {
  BuildPlaceholderLevel(scene, Game::Scenes::Game12);
}

}  // namespace content
