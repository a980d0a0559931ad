// A simulated transition that asks the offers: the screen fades to black
// over the current scene, the offers are asked as when leaving
// `transition_name`, and an offer that redirects has its scene loaded on
// top of the current one (additively) and shown until the offer completes;
// then the screen fades to black again, the offer scene is unloaded, the
// waiting loadables run, and the screen clears over the scene it started
// on. `screen_changed` is called after the transition completed.
//
// Target: `transition_name` (an offer changes it to its scene while shown).
// Both fades take `override_duration` (negative: the settings'); loadables
// are handled; the loading indicator stays hidden unless enabled.
//
// The transition stays running while the offer scene is shown, so a second
// switch is refused until the offer completes.
#pragma once

#include <memory>
#include <string>

#include "core/action.h"
#include "platform/routine/routine_handle.h"
#include "platform/scene/scene_manager.h"
#include "scenes/transition_handler.h"

namespace Kelto::SceneManagement {

class SimulationTransitionOffersHandler : public TransitionHandler {
 public:
  SimulationTransitionOffersHandler(std::string transition_name, Action screen_changed,
                                    float override_duration);

  std::string transition_name;
  Action screen_changed;

  // The offer shown in its scene finished: fade to black, then go on.
  void CompleteOffer(ISceneOffer& sceneOffer) override;

  // The offer scene is loaded and shown (until the offer completes).
  bool offerSceneShown() const { return offer_shown_; }

 protected:
  void PrepareTransition() override;
  platform::Routine LoadAction() override;

 private:
  void ScreenGotObscured();
  platform::Routine OfferSceneRoutine();

  std::shared_ptr<platform::AsyncOperation> offer_load_;
  platform::RoutineHandle offer_routine_;
  std::string return_scene_;
  bool offer_shown_ = false;
  bool offer_completing_ = false;
};

}  // namespace Kelto::SceneManagement
