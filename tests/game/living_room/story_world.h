// A world for the framing scenes: the build's own scenes and templates
// (content::RegisterBuildScenes) started from "InitScene" and settled on the
// main menu, silent clips of known lengths for the voices and sounds these
// scenes use, and the game's statics fresh.
//
// `before_start` runs once the scenes are registered and before the first
// scene starts (set preferences or the unlock switch there).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/scenes.h"
#include "platform/object/game_object.h"
#include "platform/ui/rect_transform.h"
#include "tests/framework/common/framework_world.h"

namespace testing_support {

class StoryWorld : public FrameworkWorld {
 public:
  using Clips = std::vector<std::pair<std::string, float>>;
  static Clips DefaultClips();

  explicit StoryWorld(std::function<void()> before_start = {}, Clips clips = DefaultClips());
  ~StoryWorld();

  // The switch through the game's loader, stepping until `scene` is active,
  // the transition is over and the fade screen gone.
  bool SwitchTo(Game::Scenes scene, float max_seconds = 10);
  bool WaitForScene(Game::Scenes scene, float max_seconds);
  bool Settled(Game::Scenes scene) const;

  // An object of the active scene by its path from a root ("Canvas/Button").
  static platform::GameObject* Find(const std::string& path);
  // A tap at the centre of a UI rectangle of a screen-space canvas.
  void TapRect(platform::RectTransform& rect);
  // A tap on the object at `path`: its rectangle's centre, else its
  // position through the main camera. Fails the test when it is missing.
  void Tap(const std::string& path);

  // Whether a clip of that name plays in the group now.
  static bool Playing(const std::string& clip, int group);
  // The length in seconds of one of the DefaultClips.
  static float Length(const std::string& clip);

  static void ResetGameState();
};

}  // namespace testing_support
