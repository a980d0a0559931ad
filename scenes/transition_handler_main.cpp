/*
 * Runs the shared steps around the engine's asynchronous scene load. PrepareTransition fades to
 * opaque and then calls ChangeScene, whose offer check leads to LoadAction; that runs the
 * loadables, starts the load through StartSceneLoad and waits on operation_ before completing.
 */
#include "scenes/transition_handler_main.h"

#include <algorithm>

#include "core/kelto_debug.h"
#include "core/utils.h"
#include "platform/loop/time.h"
#include "platform/scene/scene.h"
#include "scenes/load_resources.h"
#include "scenes/scene_loader_base.h"
#include "scenes/service_fade.h"

namespace Kelto::SceneManagement {
namespace {

constexpr KeltoDebug kChannel = KeltoDebug::SceneLoader;

}  // namespace

TransitionHandler& TransitionHandlerMain::AllowSceneActivation(bool allow) {
  TransitionHandler::AllowSceneActivation(allow);
  // Before the load starts there is no operation to tell; StartSceneLoad() passes the stored flag
  // on.
  if (operation_) operation_->allowSceneActivation(allow);
  return *this;
}

void TransitionHandlerMain::OnStopped() {
  if (operation_ && !operation_->isDone()) operation_->allowSceneActivation(true);
}

void TransitionHandlerMain::PrepareTransition() {
  KeltoDebugExtensions::Log(kChannel, "Prepare default transition");
  ServiceFade::FadeScreen(1, fade_in_duration, Step(&TransitionHandlerMain::ChangeScene),
                          fade_color);
}

void TransitionHandlerMain::ChangeScene() {
  ScreenObscured();
  CheckAllOffers(SceneLoaderBase::GetCurrentSceneName());
}

bool TransitionHandlerMain::StartSceneLoad() {
  platform::SceneManager& scenes = platform::SceneManager::Get();
  KeltoDebugExtensions::Log(kChannel, "Load target scene: " + target_scene);
  operation_ = scenes.LoadSceneAsync(target_scene, platform::LoadSceneMode::Single);
  const std::string first = SceneLoaderBase::first_scene();
  if (!operation_ && target_scene != first) {
    // The member itself is replaced because LoadAction() waits until the active scene bears this
    // name; with the old name that wait would not end.
    target_scene = first;
    operation_ = scenes.LoadSceneAsync(target_scene, platform::LoadSceneMode::Single);
  }
  if (!operation_) {
    KeltoDebugExtensions::Error(kChannel, "First scene " + target_scene + " are not found.");
    return false;
  }
  operation_->allowSceneActivation(allow_done_transition);
  return true;
}

platform::Routine TransitionHandlerMain::LoadAction() {
  if (visible_loading_ui) ServiceFade::ShowLoadingUI();
  SceneLoaderBase::ChangeLoadProgress(0.01f);
  const float start = platform::Time::unscaledTime();

  if (handle_loadables) co_yield SceneLoaderBase::LoadResourcesAction();

  if (!StartSceneLoad()) {
    AbandonLoad();
    co_return;
  }

  // Time spent on the loadables counts: with animation_duration 3 and 2 already gone, this waits
  // 1, while the scene load is already under way.
  if (const float rest = RestOfAnimation(start); rest > 0)
    co_yield platform::WaitForSecondsRealtime(rest);

  while (!operation_->isDone()) {
    // Shown slightly ahead of the engine: 0.5 appears as 0.55, and from 0.95 on the value is held
    // at 1.
    SceneLoaderBase::ChangeLoadProgress(std::min(operation_->progress() + 0.05f, 1.0f));
    co_yield nullptr;
  }
  SceneLoaderBase::ChangeLoadProgress(1);

  // A finished operation is not enough: activation must be allowed and the target must be the
  // current scene, or the fade would uncover the wrong one.
  while (!allow_done_transition ||
         !Utils::EqualsIgnoreCase(SceneLoaderBase::GetCurrentSceneName(), target_scene)) {
    co_yield nullptr;
  }
  Complete();
}

}  // namespace Kelto::SceneManagement
