// The framework test world: the engine booted headless (testing_support::World)
// with the framework's static state reset, an optional "ProjectSettings"
// text, the framework's start-up calls, and the test scenes, then the first
// scene started the way the application starts it.
//
//   FrameworkWorld w({.settings_json = R"({"scene_loader_debug": true})"});
//   w.Step();
//
// Scenes: "InitScene" (build index 0), then `scenes` (default "MainMenu",
// "Map"), all empty unless `builders` gives one. `start` false leaves the
// first scene unstarted (the test calls Start()).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/scene_manager.h"
#include "tests/common/world.h"

namespace testing_support {

struct FrameworkWorldOptions {
  std::optional<std::string> settings_json = std::nullopt;
  std::vector<std::string> scenes = {"MainMenu", "Map"};
  std::map<std::string, platform::SceneBuilder> builders = {};
  std::string first_scene = "InitScene";
  bool register_startup_calls = true;
  bool start = true;
  // After the start, step on until the application has switched from
  // "InitScene" to its first scene and the fade has cleared, as a player
  // would first see it (see Settled()).
  bool settle = false;
  WorldOptions world = {};
};

// Options of a world that has reached its first scene from "InitScene".
inline FrameworkWorldOptions Settled() {
  FrameworkWorldOptions o;
  o.settle = true;
  return o;
}

class FrameworkWorld : public World {
 public:
  explicit FrameworkWorld(FrameworkWorldOptions options = {});
  ~FrameworkWorld();

  // Runs the start-up calls around the first scene and steps until it is
  // active (and, with `settle`, until the start-up transition is over).
  void Start();
  const FrameworkWorldOptions& options() const { return options_; }

  // Resets every static of the framework core (also done on construction
  // and destruction, so tests do not leak state into each other).
  static void ResetFrameworkState();

 private:
  FrameworkWorldOptions options_;
};

}  // namespace testing_support
