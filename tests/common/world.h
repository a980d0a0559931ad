// The test world: the engine layer booted headless with a chosen profile.
//
// It registers scenes, steps frames and seconds, injects taps, drags and keys,
// sets the screen, safe area, reachability and language, and captures the log.
// Preferences live in a fresh temporary folder that is removed afterwards.
#pragma once

#include <memory>
#include <string>

#include "platform/base/math.h"
#include "platform/boot/platform.h"
#include "platform/device/key_code.h"
#include "platform/device/network_reachability.h"
#include "platform/scene/scene_manager.h"
#include "tests/common/log_capture.h"

namespace testing_support {

struct WorldOptions {
  platform::Profile profile = platform::Profile::Desktop;
  int screen_width = 1920;
  int screen_height = 1080;
  // Device language as a locale ("en_US.UTF-8", "ru"); empty: English.
  std::string locale = "en_US.UTF-8";
  std::string resources_dir;
};

class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  platform::Platform& platform() { return *platform_; }
  platform::Engine& engine() { return platform_->engine(); }
  // Tears the engine layer down now (the destructor does it otherwise), so
  // that fixtures can reset static state after every object is gone.
  void Shutdown() { platform_.reset(); }
  platform::SceneManager& scenes() { return engine().scenes(); }
  LogCapture& log() { return log_; }
  const std::string& prefsPath() const { return prefs_path_; }

  int RegisterScene(const std::string& name, platform::SceneBuilder builder) {
    return scenes().Register(name, std::move(builder));
  }
  // Loads a scene of the build synchronously and steps until it is active.
  // Fails the test when it is not in the build.
  void LoadScene(const std::string& name);

  void Step(int frames = 1);
  void StepSeconds(float seconds);
  // Steps until `done()` holds or `max_seconds` pass; returns whether it held.
  template <class Pred>
  bool StepUntil(Pred done, float max_seconds = 30.0f);

  // Pointer input in screen pixels (origin bottom-left): each helper spreads
  // its events over frames as a finger would (down, moves, up).
  void TapScreen(platform::Vec2 screen);
  void TapWorld(platform::Vec3 world);  // through the main camera
  void PressScreen(platform::Vec2 screen, int hold_frames);
  void DragScreen(platform::Vec2 from, platform::Vec2 to, int frames = 10);
  void DragWorld(platform::Vec3 from, platform::Vec3 to, int frames = 10);
  void PressKey(platform::KeyCode key);
  void PressBack() { PressKey(platform::KeyCode::Escape); }

  void SetScreen(int width, int height);
  void SetSafeArea(platform::Rect area);
  void SetReachability(platform::NetworkReachability reachability);
  void SetLocale(const std::string& locale);

 private:
  platform::Vec2 WorldToScreen(platform::Vec3 world) const;

  std::string temp_dir_;
  std::string prefs_path_;
  LogCapture log_;
  std::unique_ptr<platform::Platform> platform_;
};

template <class Pred>
bool World::StepUntil(Pred done, float max_seconds) {
  const int max_frames = static_cast<int>(max_seconds / engine().config().frame_delta) + 1;
  for (int i = 0; i < max_frames; ++i) {
    if (done()) return true;
    Step();
  }
  return done();
}

}  // namespace testing_support
