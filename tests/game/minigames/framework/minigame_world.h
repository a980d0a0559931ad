// A world for mini-game scenes: the framework booted and settled on
// "MainMenu", the level scenes ("Game1" .. "Game13"), "Map" and
// "LivingRoomEnd" in the build (empty unless a builder is given), silent
// clips of given lengths as language-neutral sounds, and the game's statics
// fresh (QDOVirtual, the map's way flag, the game mode).
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/scenes.h"
#include "platform/scene/scene_manager.h"
#include "tests/framework/common/framework_world.h"

namespace testing_support {

class MinigameWorld : public FrameworkWorld {
 public:
  using Clips = std::vector<std::pair<std::string, float>>;
  static Clips DefaultClips();

  explicit MinigameWorld(std::map<std::string, platform::SceneBuilder> builders = {},
                         Clips clips = DefaultClips());
  ~MinigameWorld();

  // Switches through the game's loader and steps until `scene` is active and
  // the fade has cleared; false when that does not happen in `max_seconds`.
  bool SwitchTo(Game::Scenes scene, float max_seconds = 10);
  // Steps until `scene` is the active one, no transition runs and the fade
  // has cleared.
  bool WaitForScene(Game::Scenes scene, float max_seconds);
  bool Settled(Game::Scenes scene) const;

  static void ResetGameState();
};

}  // namespace testing_support
