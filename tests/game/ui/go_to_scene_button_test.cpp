// The game's scene buttons: a tap and the back key switch scenes through the
// loader, by the enum or by a name, and a tap can reset the game mode.
#include "game/go_to_scene_button.h"

#include <gtest/gtest.h>

#include <string>

#include "ads/kelto_ads.h"
#include "audio/audio_controller_base.h"
#include "audio/vibration.h"
#include "core/kelto_debug.h"
#include "core/kelto_settings.h"
#include "core/key_listener.h"
#include "core/next_frame_call.h"
#include "core/pause_manager.h"
#include "core/startup_calls.h"
#include "game/scene_loader.h"
#include "game/switch_back_to_scene.h"
#include "localization/localization_manager.h"
#include "platform/boot/startup_hooks.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/event_system.h"
#include "scenes/ads_link.h"
#include "scenes/scene_links.h"
#include "scenes/scene_loader_base.h"
#include "scenes/service_fade.h"
#include "services/analytics_manager.h"
#include "tests/common/world.h"
#include "ui/ordered_views_manager.h"

namespace {

using Game::GoToSceneButton;
using Game::Scenes;
using Game::SwitchBackToScene;
using Kelto::SceneManagement::SceneLoaderBase;

// Checks that a tapped scene button and a back-key handler both end in a scene switch by the
// loader, with a scene name taking precedence over the enum target. The fixture starts a small
// build of empty scenes and waits until the main menu is active, so each test begins from a
// settled state. A test then creates a button in the active scene, triggers it, and waits for the
// switch to finish before it looks at the result. All static services are reset around each test,
// as they would otherwise carry listeners and settings into the next one.
void ResetRun() {
  Kelto::KeltoSettings::Reset();
  Kelto::KeltoDebugExtensions::Reset();
  Kelto::NextFrameCall::Clear();
  platform::StartupHooks::Clear();
  SceneLoaderBase::Reset();
  Kelto::SceneManagement::ServiceFade::Reset();
  Kelto::SceneManagement::AdsLink::Reset();
  Kelto::SceneManagement::SceneLinks::Reset();
  Kelto::KeltoAds::Reset();
  Kelto::KeyListener::Reset();
  Kelto::PauseManager::Reset();
  Kelto::AnalyticsManager::Reset();
  Kelto::Localization::LocalizationManager::Reset();
  Kelto::OrderedViewsManager::Reset();
  Kelto::Audio::AudioControllerBase::Reset();
  Kelto::Vibration::Reset();
  Game::SceneLoader::Reset();
}

// Empty scenes of the build, started from "InitScene" until the first scene
// (the main menu) is active and the start-up transition is over.
class SceneButtonTest : public ::testing::Test {
 protected:
  // Scenes and start-up calls must be registered before the first scene starts. The checks are
  // EXPECT ones because the fatal ASSERT macros return from the function and cannot be used in a
  // constructor.
  SceneButtonTest() {
    ResetRun();
    for (const char* name : {"InitScene", "MainMenu", "Map", "Game3"})
      w.RegisterScene(name, [](platform::Scene&) {});
    Kelto::RegisterStartupCalls();
    EXPECT_TRUE(w.platform().StartFirstScene("InitScene"));
    EXPECT_TRUE(Settle());
    EXPECT_EQ(Active(), "MainMenu");
  }
  ~SceneButtonTest() override {
    // Shuts the world down before the services its objects use are reset.
    w.Shutdown();
    ResetRun();
  }
  // Waits until no switch is running. The first step gives a switch that was just requested a
  // frame to get going; the condition then also rules out "InitScene", so the same call serves for
  // the start-up. Returns false if ten seconds pass first.
  bool Settle() {
    w.Step();
    return w.StepUntil(
        [&] { return Active() != "InitScene" && !SceneLoaderBase::IsLoadingLevel(); }, 10);
  }
  std::string Active() {
    platform::Scene* s = w.scenes().activeScene();
    // Without an active scene the name is empty rather than a null dereference.
    return s ? s->name() : std::string();
  }
  testing_support::World w;
};

TEST_F(SceneButtonTest, ATapSwitchesToTheTargetOrTheNamedScene) {
  struct Case {
    const char* name;
    Scenes target;
    std::string safeTarget;
    bool resetGameMode;
    std::string scene;
    int game_mode_after;
  };
  // In the second case the enum still says Map, yet the name "Game3" wins. With the reset flag
  // set, the game mode also drops from 2 to 0, while the first case leaves it at 2.
  for (const Case& c : {Case{"by the enum", Scenes::Map, "", false, "Map", 2},
                        Case{"by name first", Scenes::Map, "Game3", true, "Game3", 0}}) {
    SCOPED_TRACE(c.name);
    Kelto::AnalyticsManager::game_mode = 2;
    // A new button for each case, because the switch made by the previous case replaced the active
    // scene.
    auto& button = platform::GameObject::Create("Point").AddComponent<GoToSceneButton>();
    button.target = c.target;
    button.safeTarget = c.safeTarget;
    button.resetGameMode = c.resetGameMode;
    platform::EventSystem::Get().Click(button.gameObject());
    EXPECT_EQ(Kelto::AnalyticsManager::game_mode, c.game_mode_after);
    // The loader knows its target right after the click; the scene itself becomes active only once
    // the transition has settled.
    EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), c.scene);
    EXPECT_TRUE(Settle());
    EXPECT_EQ(Active(), c.scene);
  }
}

TEST_F(SceneButtonTest, TheBackKeySwitchesOnceWhileEnabled) {
  auto& back = platform::GameObject::Create("Back").AddComponent<SwitchBackToScene>();
  back.target_scene = Scenes::Map;
  w.PressBack();
  w.PressBack();  // during the transition: no second switch
  EXPECT_TRUE(Settle());
  EXPECT_EQ(Active(), "Map");  // the button went with the main menu

  auto& named = platform::GameObject::Create("Back").AddComponent<SwitchBackToScene>();
  named.target_scene = Scenes::Map;
  // The name has to beat the enum here too: the target is Map, which is already active, but the
  // switch must end in the main menu.
  named.sceneName = "MainMenu";
  named.gameObject().SetActive(false);
  w.PressBack();
  // An inactive object does not answer the back key, so no load has begun. The same press works
  // again once the object is active.
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  named.gameObject().SetActive(true);
  w.PressBack();
  EXPECT_TRUE(Settle());
  EXPECT_EQ(Active(), "MainMenu");
}

}  // namespace
