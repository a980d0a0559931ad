/*
 * Boots a headless world and brings the framework's statics to a known state around each test. The
 * constructor resets the statics, registers settings, start-up calls and scenes in that order, and
 * then starts the first scene if asked. Start can also step on until the switch to the next scene
 * is over. The destructor shuts the objects down before resetting the statics again.
 */
#include "tests/framework/common/framework_world.h"

#include <gtest/gtest.h>

#include "ads/kelto_ads.h"
#include "audio/audio_controller_base.h"
#include "audio/vibration.h"
#include "core/awake_static.h"
#include "core/buffer_manager.h"
#include "core/kelto_debug.h"
#include "core/kelto_settings.h"
#include "core/key_listener.h"
#include "core/next_frame_call.h"
#include "core/pause_manager.h"
#include "core/startup_calls.h"
#include "core/tween_library_init.h"
#include "core/utils.h"
#include "devmenu/hidden_information.h"
#include "devmenu/hidden_menu_extensions.h"
#include "localization/localization_manager.h"
#include "platform/boot/startup_hooks.h"
#include "platform/resources/resources.h"
#include "scenes/ads_link.h"
#include "scenes/initialize_scene_offer_attribute.h"
#include "scenes/scene_links.h"
#include "scenes/scene_loader_base.h"
#include "scenes/service_fade.h"
#include "scenes/splash_movie.h"
#include "services/analytics_manager.h"
#include "services/analytics_service_log.h"
#include "services/engine_remote_settings.h"
#include "services/native_notifications.h"
#include "services/rate_me_module.h"
#include "services/remote_config.h"
#include "ui/canvas_blocker.h"
#include "ui/ordered_views_manager.h"
#include "ui/orientation_monitor.h"
#include "ui/parent_gate.h"
#include "ui/quit_menu.h"

namespace testing_support {

// State that lives in a static outlasts the world, so a framework class that gains such state
// needs its reset here too, or tests begin to depend on their order.
void FrameworkWorld::ResetFrameworkState() {
  Kelto::KeltoSettings::Reset();
  Kelto::KeltoSettings::isUnlockedProgress = false;
  Kelto::AwakeStatic::enabled = true;
  Kelto::KeltoDebugExtensions::Reset();
  // Test worlds are development builds whatever the build type, so that the
  // information lines tests read are written in release builds too.
  Kelto::KeltoDebugExtensions::developmentBuild(true);
  Kelto::NextFrameCall::Clear();
  Kelto::BufferManager::Clear();
  Kelto::TweenLibraryInit::Reset();
  Kelto::Utils::SetClock(nullptr);
  Kelto::Localization::LocalizationManager::Reset();
  Kelto::PauseManager::Reset();
  Kelto::KeyListener::Reset();
  Kelto::SceneManagement::SceneLoaderBase::Reset();
  Kelto::SceneManagement::SceneLinks::Reset();
  Kelto::SceneManagement::AdsLink::Reset();
  Kelto::SceneManagement::InitializeSceneOfferAttribute::Clear();
  Kelto::SceneManagement::ServiceFade::Reset();
  Kelto::KeltoAds::Reset();
  Kelto::AnalyticsManager::Reset();
  Kelto::AnalyticsServiceLog::Reset();
  Kelto::EngineRemoteSettings::Reset();
  Kelto::RemoteConfig::Reset();
  Kelto::OrientationMonitor::Reset();
  Kelto::OrderedViewsManager::Reset();
  Kelto::CanvasBlocker::Reset();
  // A lookup set by a test may refer to that test's objects, so it is dropped with the rest.
  Kelto::QuitMenu::text_lookup = nullptr;
  Kelto::Audio::AudioControllerBase::Reset();
  Kelto::Vibration::Reset();
  Kelto::RateMeModule::Reset();
  Kelto::ParentGate::Reset();
  Kelto::SceneManagement::SplashMovie::Reset();
  Kelto::NativeNotifications::Reset();
  Kelto::DevMenu::HiddenMenuExtensions::Clear();
  Kelto::DevMenu::HiddenInformation::Reset();
  platform::StartupHooks::Clear();
}

// The base is initialized first, so options.world is read before options is moved into the member.
// The body must use options_, because the parameter has been moved from by then.
FrameworkWorld::FrameworkWorld(FrameworkWorldOptions options)
    : World(options.world), options_(std::move(options)) {
  ResetFrameworkState();
  // An absent value registers no text at all, which differs from registering an empty one.
  if (options_.settings_json)
    platform::Resources::RegisterText("ProjectSettings", *options_.settings_json);
  // Must follow the reset, which clears the start-up hooks, and precede Start.
  if (options_.register_startup_calls) Kelto::RegisterStartupCalls();
  // Falls back to a builder that adds nothing, so a scene without an entry is still loadable and
  // empty. It returns copies, so the registered builders do not depend on the map.
  auto builder_for = [&](const std::string& name) -> platform::SceneBuilder {
    auto it = options_.builders.find(name);
    if (it != options_.builders.end()) return it->second;
    return [](platform::Scene&) {};
  };
  // Registered before the others to get build index 0.
  RegisterScene("InitScene", builder_for("InitScene"));
  for (const std::string& name : options_.scenes) RegisterScene(name, builder_for(name));
  if (options_.start) Start();
}

FrameworkWorld::~FrameworkWorld() {
  // Objects first: their teardown still reaches the statics (a running
  // transition, agents), which are reset only once nothing refers to them.
  Shutdown();
  ResetFrameworkState();
}

void FrameworkWorld::Start() {
  // ASSERT_TRUE returns from Start alone: after a failed start the constructor still completes,
  // with the failure recorded.
  ASSERT_TRUE(platform().StartFirstScene(options_.first_scene));
  Step();
  // Without the start-up calls nothing here would trigger the switch of scenes, and the wait would
  // just run into its time limit.
  if (!options_.settle || !options_.register_startup_calls) return;
  using Kelto::SceneManagement::SceneLoaderBase;
  // Both conditions are needed: the new scene can be active while the loader is still busy with
  // the transition. The null check covers frames without an active scene, and the limit of 10
  // seconds keeps a stuck transition from hanging the test.
  const bool settled = StepUntil(
      [&] {
        platform::Scene* active = scenes().activeScene();
        return active && active->name() != options_.first_scene &&
               !SceneLoaderBase::IsLoadingLevel();
      },
      10.0f);
  EXPECT_TRUE(settled) << "the start-up transition did not finish";
}

}  // namespace testing_support
