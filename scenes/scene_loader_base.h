// Scene management: every change of scene goes through SceneLoaderBase.
//
// The loader knows the current, previous, suspended and target scene and
// accepts one transition at a time (TransitionHandler: fade out, offers,
// loadables, load, fade in). It keeps the registry of scene offers (shown
// between two scenes, asked highest priority first) and the list of
// loadables (work to finish before the next scene starts), runs the
// resource-loading routine, and raises OnScreenObscured and
// OnLoadProgressChange.
//
//   auto t = SceneLoaderBase::SwitchToScene("Map", -1);   // next frame: fade out
//   if (t) t->AllowSceneActivation(false);                // hold at the end of loading
//   ...
//   t->AllowSceneActivation(true);
//
// A transition is configured right after the switch call: its preparation
// runs at the next frame (through NextFrameCall). Everything logs on the
// `SceneLoader` channel. Main thread only.
//
// Folder contents:
//   scene_loader_base      the loader (this file)
//   transition_handler     base of transitions, and the three transitions
//   transition_handler_main, transition_via_empty, simulation_transition_handler
//   service_fade           the fade screen agent built from the "FadeScreen" template
//   load_resources         the routine that runs waiting loadables
//   scene_offer, offer_reply, initialize_scene_offer_attribute, loadable
//   ads_link, scene_links  seams to the advertising subsystem, windows, language
// Depends on the framework core and the platform layer only.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/action.h"
#include "core/kelto_settings.h"
#include "core/safe_event.h"
#include "platform/object/event.h"
#include "platform/scene/scene_manager.h"
#include "scenes/loadable.h"
#include "scenes/scene_offer.h"

namespace Kelto::SceneManagement {

class TransitionHandler;
class LoadResources;

class SceneLoaderBase {
 public:
  static constexpr std::string_view zero_scene = "InitScene";
  static constexpr std::string_view none_scene = "None";
  static constexpr std::string_view transition_simulation = "Simulation-Scene";

  using Handler = std::shared_ptr<TransitionHandler>;

  // Switches. A negative duration means the settings' transition_duration.
  // Each returns the accepted (or, during a transition, the running) handler;
  // null when refused while idle.
  static Handler SwitchToScene(const std::string& target_scene, float fade_duration);
  // The load mode is ignored: the scene always replaces the current one.
  static Handler SwitchToScene(const std::string& target_scene, float fade_duration,
                               platform::LoadSceneMode scene_load_mode);
  // Default: the settings' transition_method; None: no fade.
  static Handler SwitchToScene(const std::string& target_scene, TransitionMethod transition_type,
                               float fade_duration, platform::LoadSceneMode scene_load_mode);
  static Handler SwitchViaEmpty(const std::string& target_scene);
  // Fades out and in without changing scene; `show_ads`, when given, is
  // called once the screen is opaque and the transition waits for the
  // advertisement it shows.
  static Handler SimulateTransition(Action on_screen_obscured, Action show_ads,
                                    float override_duration);
  // The same, but the offers are asked as when leaving `name`, and an offer
  // scene may be shown on top of the current one
  // (SimulationTransitionOffersHandler); `on_screen_obscured` is called after
  // the transition completed.
  static Handler SimulateTransition(const std::string& name, Action on_screen_obscured,
                                    float override_duration);
  // `SimulateTransition(nullptr, show_ads, d)` means no obscured callback,
  // not a transition named by a null string.
  static Handler SimulateTransition(std::nullptr_t, Action show_ads, float override_duration) {
    return SimulateTransition(Action(), std::move(show_ads), override_duration);
  }
  static void SwithToFirstScene();
  static Handler ApplyTransition(Handler handler);

  static Handler GetTransitionHandler() { return transition_handler; }
  static bool IsLoadingLevel() { return transition_handler != nullptr; }
  // Changes the running transition's target (offers redirect with it).
  static void SetTargetScene(const std::string& scene);
  static std::string GetTargetSceneName();
  static std::string GetCurrentSceneName();
  static std::string GetStringCurrentScene() { return GetCurrentSceneName(); }
  static std::string GetPreviousSceneName() { return previous_scene; }
  static std::string GetSuspendedSceneName() { return suspended_scene; }
  static bool IsSceneActive(std::string_view scene_name);
  static bool IsSceneLoaded(std::string_view) { return false; }
  static std::string first_scene();
  static float transition_duration();

  // Events.
  static SafeEvent<void()>& OnScreenObscured() { return screenObscured; }
  static platform::Event<float>& OnLoadProgressChange() { return on_load_progress_change; }
  static void ScreenObscured();
  static void ChangeLoadProgress(float percent);
  // Ends the running transition (called by it).
  static void CompleteTransition();

  // Loadables.
  static void AddLoadable(std::shared_ptr<ILoadable> loadable);
  static void RemoveLoadable(const std::shared_ptr<ILoadable>& loadable);
  static void RemoveLoadable(const std::string& identifier);
  // Takes this one entry out of the list without disposing it (a loadable
  // that withdraws its own registration and may register again).
  static void UnregisterLoadable(const std::shared_ptr<ILoadable>& loadable);
  template <class T>
  static std::shared_ptr<T> FindLoadable() {
    for (auto& l : loaddable_list) {
      if (auto t = std::dynamic_pointer_cast<T>(l)) return t;
    }
    return nullptr;
  }
  static bool IsResourcesAreWaiting();
  // The routine that runs the waiting loadables; null when none is waiting.
  static std::shared_ptr<LoadResources> LoadResourcesAction();
  static const std::list<std::shared_ptr<ILoadable>>& loadables() { return loaddable_list; }

  // Offers.
  static void AddOffer(std::shared_ptr<ISceneOffer> offer);
  static void RemoveOffer(const std::shared_ptr<ISceneOffer>& offer);
  template <class T>
  static void RemoveOffers() {
    if (!offers_list) return;
    for (int i = static_cast<int>(offers_list->size()) - 1; i >= 0; --i) {
      auto offer = (*offers_list)[static_cast<size_t>(i)];
      if (!std::dynamic_pointer_cast<T>(offer)) continue;
      LogRemoveOffer(*offer);
      offers_list->erase(offers_list->begin() + i);
    }
  }
  template <class T>
  static std::shared_ptr<T> FindOffer() {
    EnsureOffers();
    for (auto& o : *offers_list) {
      if (auto t = std::dynamic_pointer_cast<T>(o)) return t;
    }
    return nullptr;
  }
  static void InitializeSceneOffers();
  static OfferReply CheckAllOffers(const std::string& current_scene,
                                   const std::string& target_scene);
  static int SortByPriority(ISceneOffer& x, ISceneOffer& y);
  static bool TrySetPreviousSceneName(const std::string& scene);
  // None until first needed.
  static const std::vector<std::shared_ptr<ISceneOffer>>* offers() {
    return offers_list ? &*offers_list : nullptr;
  }

  // Start-up call after the first scene: from "InitScene" it switches to the
  // first scene at the end of the frame.
  static void StaticAwake();

  // Drops every transition, offer, loadable, subscriber and stored name (a
  // new run; tests).
  static void Reset();

  // Unqualified class name of `object`'s dynamic type, as the log lines show it.
  template <class T>
  static std::string TypeName(const T& object) {
    return ShortTypeName(typeid(object));
  }
  static std::string ShortTypeName(const std::type_info& type);

 private:
  friend class TransitionHandler;
  friend class LoadResources;

  static void ClearLoadables() { loaddable_list.clear(); }
  // Releases the loader from a transition that ended without reaching its
  // scene (nothing could be loaded), so later switches are accepted.
  static void AbandonTransition(const TransitionHandler& handler);
  static void EnsureOffers();
  static void SortOffers();
  static void LogRemoveOffer(ISceneOffer& offer);

  static inline std::list<std::shared_ptr<ILoadable>> loaddable_list;
  static inline std::optional<std::vector<std::shared_ptr<ISceneOffer>>> offers_list;
  static inline SafeEvent<void()> screenObscured;
  static inline platform::Event<float> on_load_progress_change;
  static inline std::string suspended_scene;
  static inline std::string previous_scene{none_scene};
  static inline Handler transition_handler;
};

}  // namespace Kelto::SceneManagement
