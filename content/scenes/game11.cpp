// Game 11: being built; until then the stand-in level.
#include "content/scenes/game11.h"

#include "content/scenes/placeholder_level.h"
#include "game/scenes.h"

namespace content {

void BuildGame11(platform::Scene& scene) {
  BuildPlaceholderLevel(scene, Game::Scenes::Game11);
}

}  // namespace content
