/*
 * Boots the framework into a repeatable state for mini-game tests and steps it from scene to
 * scene. The base world is built with its start held back; the constructor then resets the game's
 * statics, registers templates and silent sounds, and starts last, so the first scene finds its
 * assets. SwitchTo asks the game's loader for a scene and WaitForScene steps the world until
 * Settled holds. The statics outlive a world, so they are reset at both ends of its life.
 */
#include "tests/game/minigames/framework/minigame_world.h"

#include "content/build_templates.h"
#include "game/helpers/qdo_virtual.h"
#include "game/progress/map_controller.h"
#include "game/scene_loader.h"
#include "platform/audio/audio_clip.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "scenes/scene_loader_base.h"
#include "scenes/service_fade.h"
#include "services/analytics_manager.h"
#include "tests/game/content/silent_tunes.h"

namespace testing_support {

namespace {

FrameworkWorldOptions Options(std::map<std::string, platform::SceneBuilder> builders) {
  FrameworkWorldOptions o = testing_support::Settled();
  // The base constructor must not start the framework, because the assets are registered after it
  // returns.
  o.start = false;
  o.scenes = {"MainMenu", "Map", "LivingRoomEnd"};
  for (int i = 1; i <= 13; ++i) o.scenes.push_back("Game" + std::to_string(i));
  o.builders = std::move(builders);
  o.world.resources_dir = BRUMO_RESOURCES_DIR;
  return o;
}

}  // namespace

MinigameWorld::Clips MinigameWorld::DefaultClips() {
  return {{"brm-11", 1.0f},    {"brm-12", 1.1f},       {"brm-13", 0.9f},       {"brm-14", 1.2f},
          {"brm-27", 1.0f},    {"brm-28", 1.1f},       {"brm-29", 1.2f},       {"brm-30", 1.3f},
          {"ji-4", 0.8f},      {"Kid lounge 3", 6.0f}, {"Kid lounge 5", 6.0f}, {"click", 0.3f},
          {"obj_click", 0.4f}, {"l4_amb", 4.0f}};
}

void MinigameWorld::ResetGameState() {
  Game::Helpers::QDOVirtual::KillAll();
  Game::MapController::_buildWay = false;
  Game::SceneLoader::Reset();
  Kelto::AnalyticsManager::game_mode = 0;
}

MinigameWorld::MinigameWorld(std::map<std::string, platform::SceneBuilder> builders, Clips clips)
    : FrameworkWorld(Options(std::move(builders))) {
  ResetGameState();
  content::RegisterTemplates();  // the fade screen and the kit
  // A thousand samples a second keep the silent clips small and the sums plain: 4.0 s becomes 4000
  // samples.
  constexpr int kRate = 1000;
  for (const auto& [name, seconds] : clips)
    platform::Resources::RegisterAsset<platform::AudioClip>(
        "Sounds/NonLanguage/" + name,
        platform::AudioClip::Create(name, static_cast<int>(seconds * kRate), 1, kRate, {}));
  RegisterSilentTunes(kRate);
  Start();
  // Drops what the start logged, so a test that counts errors sees its own.
  log().Clear();
}

MinigameWorld::~MinigameWorld() {
  // The world goes down before the statics are reset, so anything its teardown leaves in them is
  // cleared too.
  Shutdown();
  ResetGameState();
}

bool MinigameWorld::Settled(Game::Scenes scene) const {
  // The loader is idle a little before the fade screen has cleared, and
  // until then the fade takes every tap.
  const auto* fade = Kelto::SceneManagement::ServiceFade::Instance();
  // All three must hold together, and a missing fade screen counts as cleared.
  return Game::SceneLoader::GetCurrentScene() == scene &&
         !Kelto::SceneManagement::SceneLoaderBase::IsLoadingLevel() &&
         (!fade || !fade->gameObject().activeInHierarchy());
}

bool MinigameWorld::WaitForScene(Game::Scenes scene, float max_seconds) {
  return StepUntil([&] { return Settled(scene); }, max_seconds);
}

bool MinigameWorld::SwitchTo(Game::Scenes scene, float max_seconds) {
  // This merely begins the switch; the steps taken while waiting carry it out.
  Game::SceneLoader::SwitchToScene(scene);
  return WaitForScene(scene, max_seconds);
}

}  // namespace testing_support
