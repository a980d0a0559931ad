// The base of scene offers that redirect a transition to a scene of their
// own (the rate-me scene), with the common show conditions:
// - not while the transition goes to the offer scene itself (an error: the
//   offer scene is reached only through its offer), nor from the offer
//   scene, nor to the scene being left unless `allowOnSameScene`;
// - at most once per Interval() of game time since the last completed show
//   (in memory only: intervals start anew at every launch);
// - CanBeShown: a network connection of any kind, and the scene being left
//   is in ScenesList().
// When they hold and OnShow() does not skip, the running transition's target
// becomes OfferScene(); the loader keeps the first target as the suspended
// scene. The offer's own logic calls OnComplete() when what it showed is
// finished, and the journey goes on to the suspended scene.
//
// An offer whose scene list is empty, or whose scene is not in the build, is
// empty and never registered.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "scenes/scene_offer.h"

namespace Kelto::SceneManagement {

class SceneOfferBase : public ISceneOffer {
 public:
  static constexpr float default_interval = 65.0f;

  // Game seconds of the last completed show.
  float last_show_time = std::numeric_limits<float>::lowest();
  bool allowOnSameScene = false;

  OfferReply TryShow(const std::string& current_scene, const std::string& target) override;
  int32_t priority() override = 0;
  std::string OfferScene() override = 0;
  std::vector<std::string> ScenesList() override = 0;
  bool IsValid() override { return true; }
  bool IsEmpty() override;
  virtual bool CanBeShown(const std::string& current_scene);
  virtual float Interval(const std::string& current_scene);
  virtual OfferReply OnShow(const std::string& current_scene);
  // What the offer showed is finished: the interval starts, control goes
  // back to the journey (SceneOfferExtension::CompleteOffer), then OnClose.
  virtual void OnComplete();
  virtual bool OnClose() { return true; }

  // The running transition's target (the current scene when idle).
  std::string target_scene() const;
  bool IsDelayShowPassed(const std::string& current_scene);
  static bool IsInvalidScenesList(const std::vector<std::string>& scenes_list) {
    return scenes_list.empty();
  }
  static bool IsInvalidOfferScene(const std::string& scene_name);
  // Whether the engine can load a scene of that name.
  static bool SceneExistInBuild(const std::string& scene_name);
};

// Hands control back after an offer: to the running transition (which
// decides what completing means for it), else a normal transition to the
// scene the offer interrupted.
class SceneOfferExtension {
 public:
  static void CompleteOffer(ISceneOffer& offer);
};

}  // namespace Kelto::SceneManagement
