// The game's façade over the framework's scene loader: scenes named by the
// `Scenes` enum, the scene-loaded event with both scenes as `Scenes`, the
// simulated transition with an interstitial, and the banner's placement.
#pragma once

#include <optional>

#include "core/action.h"
#include "game/scenes.h"
#include "platform/object/delegate.h"
#include "platform/object/event.h"
#include "platform/scene/scene_manager.h"
#include "scenes/ads_link.h"
#include "scenes/scene_loader_base.h"

namespace Game {

class SceneLoader {
 public:
  using Handler = Kelto::SceneManagement::SceneLoaderBase::Handler;
  using SceneLoadedListener = platform::Delegate<void(Scenes, Scenes)>;

  static Handler SwitchToScene(Scenes target_scene, float fade_duration = -1);
  static Handler SwitchToScene(Scenes target_scene, float fade_duration,
                               platform::LoadSceneMode scene_load_mode);
  static Handler SwitchToScene(Scenes target_scene, Kelto::TransitionMethod transition_type,
                               float fade_duration, platform::LoadSceneMode scene_load_mode);
  // The active scene; None when its name is not a member.
  static Scenes GetCurrentScene();
  // With `show_ads`, an interstitial is asked for once the screen is black.
  static Handler SimulateTransition(Kelto::Action on_screen_obscured, bool show_ads,
                                    float override_duration);

  // (from, to) on every change of the active scene. The first subscriber
  // makes the façade listen to the engine; removing the last stops it.
  static void AddOnSceneLoaded(SceneLoadedListener listener);
  static void RemoveOnSceneLoaded(const SceneLoadedListener& listener);
  static const platform::Event<Scenes, Scenes>& onSceneLoaded() { return on_scene_loaded_; }

  static void OverrideBannerSettings(std::optional<bool> visible,
                                     Kelto::SceneManagement::BannerPosition pos);

  // Forgets the subscribers (a new run; tests).
  static void Reset();

 private:
  static void Listen(bool on);
  static void ActiveSceneChanged(platform::Scene* from, platform::Scene* to);

  static inline platform::Event<Scenes, Scenes> on_scene_loaded_;
  static inline platform::SceneManager* listening_ = nullptr;
  static inline platform::Delegate<void(platform::Scene*, platform::Scene*)> engine_listener_;
};

}  // namespace Game
