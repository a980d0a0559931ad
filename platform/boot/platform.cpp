/*
 * Brings the engine layer up in the constructor and down in the destructor. The process-wide
 * services are set up first, then the engine, then the systems, some of which are linked by raw
 * pointers that the teardown order must respect. StartFirstScene wraps the first scene load in the
 * start-up hooks.
 */
#include "platform/boot/platform.h"

#include "platform/audio/audio_system.h"
#include "platform/base/random.h"
#include "platform/boot/startup_hooks.h"
#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/log/log.h"
#include "platform/net/net_system.h"
#include "platform/physics2d/collider_touch_system.h"
#include "platform/prefs/prefs.h"
#include "platform/render/render_system.h"
#include "platform/resources/resources.h"
#include "platform/routine/routine_scheduler.h"
#include "platform/scene/scene_manager.h"
#include "platform/skeleton/skeleton_system.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/event_system.h"

namespace platform {

Platform::Platform(PlatformOptions options) : options_(std::move(options)) {
  Random::InitState(options_.seed);
  Device::Reset(options_.profile);
  // Must follow Device::Reset, which would put the profile's own size back.
  Device::SetScreenSize(options_.screen_width, options_.screen_height);
  Resources::Reset();
  if (!options_.resources_dir.empty() && !Resources::Mount(options_.resources_dir)) {
    Log::Warning("Resources: cannot mount " + options_.resources_dir);
  }
  if (options_.open_prefs) {
    const std::string path =
        options_.prefs_path.empty() ? Prefs::DefaultPath() : options_.prefs_path;
    // The store says itself, in one line, why a file could not be used.
    Prefs::Open(path);
  }

  engine_ = std::make_unique<Engine>(options_.engine);
  engine_->AddHandler(FramePhase::Input, [] { Input::BeginFrame(); });
  ui_events_ = std::make_unique<EventSystem>();
  touches_ = std::make_unique<ColliderTouchSystem>();
  // The filter keeps a raw pointer to the event system, so touches_ has to be destroyed before
  // ui_events_.
  touches_->SetPointerFilter(
      [events = ui_events_.get()](int id) { return !events->IsPointerOverGameObject(id); });
  routines_ = std::make_unique<RoutineScheduler>();
  tweens_ = std::make_unique<TweenManager>();
  skeletons_ = std::make_unique<SkeletonSystem>();
  audio_ = std::make_unique<AudioSystem>(options_.audio_device);
  render_ = std::make_unique<RenderSystem>(options_.renderer);
  net_ = std::make_unique<NetSystem>();
  Device::SetQuitHandler([engine = engine_.get()] { engine->Quit(); });
}

bool Platform::StartFirstScene(const std::string& name) {
  SceneManager& scenes = engine_->scenes();
  // Checked before the hooks, so an unknown name runs none of them.
  if (scenes.GetBuildIndexByName(name) < 0) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the build");
    return false;
  }
  StartupHooks::RunBefore();
  // Shared, so that all copies of the handler see one flag.
  auto once = std::make_shared<bool>(false);
  scenes.sceneLoaded += [once](Scene&, LoadSceneMode) {
    // The handler stays subscribed; the flag makes later scene loads return here. It is set before
    // the hooks run, so a load started by a hook cannot run them again.
    if (*once) return;
    *once = true;
    StartupHooks::RunAfter();
  };
  return scenes.LoadScene(name);
}

Platform::~Platform() {
  // The device state is static and outlives this object; its handler holds a raw engine pointer
  // and must go before the engine does.
  Device::SetQuitHandler(nullptr);
  // Scenes go first so that their OnDestroy hooks still find every system.
  engine_->scenes().UnloadEverything();
  engine_->components().FlushDestroys();
  net_.reset();
  render_.reset();
  audio_.reset();
  skeletons_.reset();
  tweens_.reset();
  routines_.reset();
  touches_.reset();
  ui_events_.reset();
  engine_.reset();
  if (options_.open_prefs) {
    Prefs::Save();
    Prefs::Close();
  }
}

}  // namespace platform
