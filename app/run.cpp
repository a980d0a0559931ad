#include "app/run.h"

#include <cstdio>
#include <cstdlib>

#include "content/build_scenes.h"
#include "content/startup.h"
#include "platform/boot/platform.h"
#include "platform/device/device.h"
#include "platform/device/device_profile.h"
#include "platform/log/log.h"
#include "platform/loop/time.h"
#include "platform/object/ref.h"
#include "platform/scene/scene_manager.h"

namespace app {
namespace {

// A headless run without --frames or --seconds stops after this much game time.
constexpr double kDefaultHeadlessSeconds = 10.0;

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

}  // namespace

int Run(const Options& options) {
  bool headless = options.headless;
  if (!headless) {
    // The window front end is not part of this build yet.
    std::fprintf(stderr, "brumo: %s; running headless\n",
                 HasDisplay() ? "no window front end in this build" : "no display");
    headless = true;
  }

  platform::PlatformOptions po;
  po.profile = options.profile == "phone" ? platform::Profile::Phone : platform::Profile::Desktop;
  po.prefs_path = options.prefs;
  po.resources_dir = BRUMO_RESOURCES_DIR;
  platform::Platform boot(po);
  if (!options.lang.empty()) platform::Device::SetSystemLanguage(options.lang);

  platform::SceneManager& scenes = boot.engine().scenes();
  content::RegisterBuildScenes(scenes);
  const std::string first =
      options.scene.empty() ? scenes.GetSceneNameByBuildIndex(0) : options.scene;
  if (scenes.GetBuildIndexByName(first) < 0) {
    std::fprintf(stderr, "brumo: scene '%s' is not in the build\n", first.c_str());
    return 2;
  }
  content::RegisterStartup();
  boot.StartFirstScene(first);

  const double limit = options.seconds  ? *options.seconds
                       : options.frames ? 0.0
                                        : kDefaultHeadlessSeconds;
  platform::Engine& engine = boot.engine();
  while (!engine.quitRequested()) {
    if (options.frames && platform::Time::frameCount() >= *options.frames) break;
    if (limit > 0 && platform::Time::unscaledTimeAsDouble() >= limit - 1e-9) break;
    engine.Step();
  }

  if (options.autoplay || headless) {
    platform::Scene* active = scenes.activeScene();
    std::printf("brumo: %lld frames, %.2f s, scene %s, %zu objects\n",
                static_cast<long long>(platform::Time::frameCount()),
                platform::Time::unscaledTimeAsDouble(), active ? active->name().c_str() : "none",
                platform::HandleTable::LiveCount());
  }
  return 0;
}

}  // namespace app
