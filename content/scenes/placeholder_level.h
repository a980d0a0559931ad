#pragma once

#include "game/scenes.h"

namespace platform {
class Scene;
class SceneManager;
}  // namespace platform

namespace content {

// A stand-in for a level scene that is not built yet: a camera and one big
// star. A tap on the star, or nobody within a few seconds, finishes the
// level the way a mini-game does (its progress key recorded, then back to
// the map; after "Game13" to "LivingRoomEnd" when the build has it).
void BuildPlaceholderLevel(platform::Scene& scene, Game::Scenes level);

// Registers the stand-in for every mini-game scene ("Game1" .. "Game13")
// that the build does not have yet. Call it after the real scenes.
void RegisterPlaceholderLevels(platform::SceneManager& scenes);

// Whether `scene` is a stand-in level.
bool IsPlaceholderScene(platform::Scene& scene);

}  // namespace content
