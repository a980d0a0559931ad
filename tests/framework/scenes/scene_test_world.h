// A framework world for scene management tests: the loader's channel on, a
// "FadeScreen" template like the game's, the scene-management statics reset,
// and recorders of the loader's events.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "tests/framework/common/framework_world.h"

namespace testing_support {

inline constexpr platform::Color kTemplateColor{0.2f, 0.3f, 0.4f, 1};

struct SceneWorldOptions {
  bool fade_template = true;
  bool start = true;
  std::string settings_json = R"({"scene_loader_debug": true})";
  std::vector<std::string> scenes = {"MainMenu", "Map", "Game1", "RateMeScene"};
};

class SceneWorld : public FrameworkWorld {
 public:
  explicit SceneWorld(SceneWorldOptions options = {});
  ~SceneWorld();

  // The loader's events in order: "obscured", "progress <p>", "active <scene>".
  std::vector<std::string> events;
  std::vector<float> progress;

  // Starts the first scene and steps until the loader has taken the switch
  // to the first scene (the end of the first frames).
  void Boot();
  // Steps until the loader is idle and the fade has cleared.
  bool StepUntilIdle(float max_seconds = 10);
  static void ResetSceneState();
};

}  // namespace testing_support
