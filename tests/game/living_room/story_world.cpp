/*
 * Runs the game's own scenes under test control. The constructor clears the game's static state,
 * registers scenes, clips and tunes, calls the test's hook and only then starts the first scene,
 * which the options hold back until that point. Tests then switch scenes through the game's loader
 * and step until the new one has settled, or find objects by path and tap them. The statics
 * outlive a world, so they are reset both before the start and after the shutdown.
 */
#include "tests/game/living_room/story_world.h"

#include <gtest/gtest.h>

#include "audio/audio_controller.h"
#include "content/build_scenes.h"
#include "core/kelto_settings.h"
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

FrameworkWorldOptions Options() {
  FrameworkWorldOptions o = testing_support::Settled();
  o.start = false;
  o.scenes = {};
  o.world.resources_dir = BRUMO_RESOURCES_DIR;
  return o;
}

}  // namespace

StoryWorld::Clips StoryWorld::DefaultClips() {
  return {{"n-3", 2.0f},
          {"brm-17", 1.5f},
          {"ji-2", 1.0f},
          {"n-1", 2.5f},
          {"brm-19", 1.0f},
          {"ji-3", 0.8f},
          {"n-2", 1.5f},
          {"m-1", 2.0f},
          {"lsel", 0.2f},
          {"redMexican_parrot_1", 0.5f},
          {"redMexican_parrot_2", 0.5f},
          {"redMexican_parrot_3", 0.5f}};
}

// Searches DefaultClips only, not the clips given to the constructor. An unknown name fails the
// test but still returns 0, so the caller runs on.
float StoryWorld::Length(const std::string& clip) {
  for (const auto& [name, seconds] : DefaultClips())
    if (name == clip) return seconds;
  ADD_FAILURE() << "no clip " << clip;
  return 0;
}

void StoryWorld::ResetGameState() {
  Game::Helpers::QDOVirtual::KillAll();
  Game::MapController::_buildWay = false;
  Game::SceneLoader::Reset();
  Kelto::AnalyticsManager::game_mode = 0;
}

StoryWorld::StoryWorld(std::function<void()> before_start, Clips clips)
    : FrameworkWorld(Options()) {
  ResetGameState();
  content::RegisterBuildScenes(scenes());
  constexpr int kRate = 1000;
  // At 1000 samples a second a length converts directly: "lsel" at 0.2 s becomes 200 samples.
  for (const auto& [name, seconds] : clips)
    platform::Resources::RegisterAsset<platform::AudioClip>(
        "Sounds/NonLanguage/" + name,
        platform::AudioClip::Create(name, static_cast<int>(seconds * kRate), 1, kRate, {}));
  RegisterSilentTunes(kRate);
  if (before_start) before_start();
  Start();
  // Waits at most 5 seconds; a test that depends on the menu being ready asserts Settled itself.
  StepUntil([] { return !Kelto::SceneManagement::ServiceFade::covering(); }, 5);
}

StoryWorld::~StoryWorld() {
  // Shut down first, so that the reset also clears whatever the teardown leaves in the statics.
  Shutdown();
  ResetGameState();
}

bool StoryWorld::Settled(Game::Scenes scene) const {
  // Until the fade screen has gone its object still takes the taps.
  return Game::SceneLoader::GetCurrentScene() == scene &&
         !Kelto::SceneManagement::SceneLoaderBase::IsLoadingLevel() &&
         !Kelto::SceneManagement::ServiceFade::covering();
}

bool StoryWorld::WaitForScene(Game::Scenes scene, float max_seconds) {
  return StepUntil([&] { return Settled(scene); }, max_seconds);
}

bool StoryWorld::SwitchTo(Game::Scenes scene, float max_seconds) {
  Game::SceneLoader::SwitchToScene(scene);
  return WaitForScene(scene, max_seconds);
}

platform::GameObject* StoryWorld::Find(const std::string& path) {
  platform::Scene* s = platform::SceneManager::Get().activeScene();
  if (!s) return nullptr;
  // Only the first slash splits: "Canvas/Body/Close" looks up the root "Canvas", then "Body/Close"
  // below it. Without a slash the whole path names a root.
  const size_t slash = path.find('/');
  platform::GameObject* root = s->FindRoot(path.substr(0, slash));
  if (!root || slash == std::string::npos) return root;
  platform::Transform* t = root->transform().Find(path.substr(slash + 1));
  return t ? &t->gameObject() : nullptr;
}

void StoryWorld::TapRect(platform::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  // Corners 0 and 2 are diagonal, so their mean is the centre: (0, 0) and (100, 40) give (50, 20).
  const platform::Vec3 c = (corners[0] + corners[2]) * 0.5f;
  TapScreen({c.x, c.y});
}

void StoryWorld::Tap(const std::string& path) {
  platform::GameObject* o = Find(path);
  // ASSERT_NE leaves only this function; the calling test continues after the failure.
  ASSERT_NE(o, nullptr) << path;
  if (auto* rect = o->GetComponent<platform::RectTransform>()) return TapRect(*rect);
  TapWorld(o->transform().position());
}

bool StoryWorld::Playing(const std::string& clip, int group) {
  return Kelto::Audio::AudioController::IsSoundPlaying(
      clip, static_cast<Kelto::Audio::StreamGroup>(group));
}

}  // namespace testing_support
