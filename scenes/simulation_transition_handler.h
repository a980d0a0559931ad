// A transition that fades out and in without changing scene (target
// "Simulation-Scene", never loaded): for showing an advertisement behind a
// black screen. Loadables are handled while the screen is black; the
// loading indicator stays hidden. `screen_changed` is called after the
// transition completed.
#pragma once

#include "core/action.h"
#include "scenes/transition_handler.h"

namespace Kelto::SceneManagement {

class SimulationTransitionHandler : public TransitionHandler {
 public:
  // A negative duration means the settings' transition_duration.
  SimulationTransitionHandler(Action on_screen_obscured, Action show_ads, float override_duration);

  Action show_ads;
  Action screen_changed;

 protected:
  void PrepareTransition() override;
  platform::Routine LoadAction() override;

 private:
  void ScreenGotObscured();
};

}  // namespace Kelto::SceneManagement
