// A transition through an empty scene: the old scene is unloaded (behind an
// empty scene "None") before the target loads, so the two never coexist.
// Offers are asked over the empty scene; an advertisement is shown there
// with the fade cleared, and the screen turns opaque again before loading.
//
// It shares the target load (with the first-scene fallback) and the
// activation gate of the default transition.
#pragma once

#include <string>

#include "scenes/transition_handler_main.h"

namespace Kelto::SceneManagement {

class TransitionViaEmpty : public TransitionHandlerMain {
 public:
  TransitionViaEmpty(std::string target_scene, float duration)
      : TransitionHandlerMain(std::move(target_scene), duration) {}

  // The scene being left, once the screen is opaque.
  const std::string& current_scene() const { return current_scene_; }

 protected:
  void PrepareTransition() override;
  platform::Routine LoadAction() override;

 private:
  void SceneFaded();
  static platform::Routine LoadEmptyScene(std::shared_ptr<TransitionHandler> keep,
                                          TransitionViaEmpty* self);

  std::string current_scene_;
};

}  // namespace Kelto::SceneManagement
