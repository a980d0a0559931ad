/*
 * Translates between the Scenes enum and the scene names that SceneLoaderBase works with. Switches
 * turn the enum into a name and forward it; scene changes come back from the engine through
 * ActiveSceneChanged, which turns both scenes into enum values and passes them to the subscribers.
 * The subscriber list and the engine subscription are static, and Listen keeps the second in step
 * with the first.
 */
#include "game/scene_loader.h"

#include <string>

#include "platform/loop/engine.h"
#include "platform/scene/scene.h"

namespace Game {
namespace {

using Kelto::SceneManagement::AdsLink;
using Kelto::SceneManagement::SceneLoaderBase;

std::string Name(Scenes scene) {
  return std::string(ToString(scene));
}

Scenes FromScene(const platform::Scene* scene) {
  if (!scene) return Scenes::None;
  // An unlisted scene name gives None, the same result as no scene at all, so listeners cannot
  // tell the two apart.
  return ParseScenes(scene->name()).value_or(Scenes::None);
}

}  // namespace

SceneLoader::Handler SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration) {
  return SceneLoaderBase::SwitchToScene(Name(target_scene), fade_duration);
}

SceneLoader::Handler SceneLoader::SwitchToScene(Scenes target_scene, float fade_duration,
                                                platform::LoadSceneMode scene_load_mode) {
  return SceneLoaderBase::SwitchToScene(Name(target_scene), fade_duration, scene_load_mode);
}

SceneLoader::Handler SceneLoader::SwitchToScene(Scenes target_scene,
                                                Kelto::TransitionMethod transition_type,
                                                float fade_duration,
                                                platform::LoadSceneMode scene_load_mode) {
  return SceneLoaderBase::SwitchToScene(Name(target_scene), transition_type, fade_duration,
                                        scene_load_mode);
}

Scenes SceneLoader::GetCurrentScene() {
  return ParseScenes(SceneLoaderBase::GetCurrentSceneName()).value_or(Scenes::None);
}

SceneLoader::Handler SceneLoader::SimulateTransition(Kelto::Action on_screen_obscured,
                                                     bool show_ads, float override_duration) {
  // Stays an empty action when no ad is wanted.
  Kelto::Action ads;
  if (show_ads) ads = Kelto::Action([] { AdsLink::ShowInterstitial(); });
  return SceneLoaderBase::SimulateTransition(std::move(on_screen_obscured), std::move(ads),
                                             override_duration);
}

void SceneLoader::AddOnSceneLoaded(SceneLoadedListener listener) {
  if (!listener) return;
  on_scene_loaded_.Add(std::move(listener));
  // Called on each add, not just the first: it changes nothing while subscribed, and it subscribes
  // again if the engine has changed since.
  Listen(true);
}

void SceneLoader::RemoveOnSceneLoaded(const SceneLoadedListener& listener) {
  on_scene_loaded_.Remove(listener);
  if (on_scene_loaded_.Empty()) Listen(false);
}

void SceneLoader::Listen(bool on) {
  platform::Engine* engine = platform::Engine::Current();
  platform::SceneManager* scenes = engine ? &engine->scenes() : nullptr;
  // Built once and kept, so that Contains, Add and Remove all work with the same delegate.
  if (!engine_listener_) engine_listener_ = &SceneLoader::ActiveSceneChanged;
  // A listener on an earlier engine's scenes went with them (a new manager
  // may even reuse the address), so ask the current one.
  const bool subscribed =
      scenes && listening_ == scenes && scenes->activeSceneChanged.Contains(engine_listener_);
  if (on) {
    // With no current engine nothing is subscribed, and the next AddOnSceneLoaded tries again.
    if (!subscribed && scenes) {
      scenes->activeSceneChanged.Add(engine_listener_);
      listening_ = scenes;
    }
    return;
  }
  if (subscribed) scenes->activeSceneChanged.Remove(engine_listener_);
  listening_ = nullptr;
}

void SceneLoader::ActiveSceneChanged(platform::Scene* from, platform::Scene* to) {
  on_scene_loaded_.Invoke(FromScene(from), FromScene(to));
}

void SceneLoader::OverrideBannerSettings(std::optional<bool> visible,
                                         Kelto::SceneManagement::BannerPosition pos) {
  // The position is set before the banner may be shown; without a value for visible, no show or
  // hide call is made.
  AdsLink::PlaceBanner(pos);
  if (visible) AdsLink::ShowBanner(*visible);
}

void SceneLoader::Reset() {
  // Clearing the list does not pass through RemoveOnSceneLoaded, so the engine subscription is
  // ended here.
  Listen(false);
  on_scene_loaded_.Clear();
}

}  // namespace Game
