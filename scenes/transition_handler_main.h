// The default transition, created by every SwitchToScene: fade to opaque,
// screen obscured, offers, loadables, asynchronous load of the target
// (replacing the current scene), activation, fade back.
//
// A target that cannot be loaded is replaced by the settings' first scene;
// when that cannot be loaded either, the no-connection warning is shown, the
// screen clears over the scene that is still there, and the loader is
// released.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/scene_manager.h"
#include "scenes/transition_handler.h"

namespace Kelto::SceneManagement {

class TransitionHandlerMain : public TransitionHandler {
 public:
  TransitionHandlerMain(std::string target_scene, float duration)
      : TransitionHandler(std::move(target_scene), duration) {}

  TransitionHandler& AllowSceneActivation(bool allow) override;
  using TransitionHandler::AllowSceneActivation;

  // The engine's load of the target; null before the load step.
  const std::shared_ptr<platform::AsyncOperation>& operation() const { return operation_; }

 protected:
  void PrepareTransition() override;
  platform::Routine LoadAction() override;
  // The engine cannot cancel a scene load, and a load held before activation
  // blocks every later one: a stopped transition lets its load finish.
  void OnStopped() override;

  // Screen opaque: obscured event, then the offers.
  void ChangeScene();

  // Starts the asynchronous load of target_scene, falling back to the first
  // scene; false (after the error line) when neither can start.
  bool StartSceneLoad();
  std::shared_ptr<platform::AsyncOperation> operation_;
};

}  // namespace Kelto::SceneManagement
