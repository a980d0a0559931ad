// Boots the engine layer: the engine and every system that hangs off its
// frame phases, in the order the frame needs them.
//
// Construction order is the order of the Input phase: the input state is
// refreshed first, then the UI event system takes the presses that land on
// UI, then the 2D colliders get the rest. Destruction runs in reverse, after
// the scenes are torn down by the engine, and saves the preferences.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/device/device_profile.h"
#include "platform/loop/engine.h"

namespace platform {

class EventSystem;
class ColliderTouchSystem;
class RoutineScheduler;
class TweenManager;
class SkeletonSystem;
class AudioSystem;
class RenderSystem;
class IRenderer;
class NetSystem;

struct PlatformOptions {
  Profile profile = Profile::Desktop;
  EngineConfig engine;
  // Preferences file; empty: the default under the XDG data directory (or
  // $BRUMO_PREFS). With `open_prefs` false no store is opened (pure unit tests).
  std::string prefs_path;
  bool open_prefs = true;
  // Folder of built-in resources mounted at start; empty: none.
  std::string resources_dir;
  // Drawing back end; null: headless.
  IRenderer* renderer = nullptr;
  int screen_width = 1920;
  int screen_height = 1080;
  // Seed of the engine's random numbers: the same seed gives the same run.
  uint64_t seed = 1;
  // Audio output on a real device; false: the null (headless) back end.
  bool audio_device = false;
};

class Platform {
 public:
  explicit Platform(PlatformOptions options = {});
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  Engine& engine() { return *engine_; }
  // Runs the start-up calls around the first scene (see startup_hooks.h) and
  // loads it; it is active at the end of the current frame. False when the
  // scene is not in the build.
  bool StartFirstScene(const std::string& name);
  const PlatformOptions& options() const { return options_; }

 private:
  PlatformOptions options_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<EventSystem> ui_events_;
  std::unique_ptr<ColliderTouchSystem> touches_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<SkeletonSystem> skeletons_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<RenderSystem> render_;
  std::unique_ptr<NetSystem> net_;
};

}  // namespace platform
