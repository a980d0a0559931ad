/*
 * Unloads the old scene before loading the target. SceneFaded starts LoadEmptyScene, which creates
 * the empty scene, waits for the unload and asks the offers; their outcome starts LoadAction. The
 * two routines share one progress bar: the unload covers 0 to 0.5, the load 0.6 to 1.
 */
#include "scenes/transition_via_empty.h"

#include <algorithm>

#include "core/coroutine_handler.h"
#include "core/kelto_debug.h"
#include "platform/loop/time.h"
#include "platform/scene/scene.h"
#include "scenes/load_resources.h"
#include "scenes/scene_loader_base.h"
#include "scenes/service_fade.h"

namespace Kelto::SceneManagement {
namespace {

constexpr KeltoDebug kChannel = KeltoDebug::SceneLoader;

}  // namespace

void TransitionViaEmpty::PrepareTransition() {
  KeltoDebugExtensions::Log(kChannel, "Prepare transition via empty");
  ServiceFade::FadeScreen(1, fade_in_duration, Step(&TransitionViaEmpty::SceneFaded), fade_color);
}

void TransitionViaEmpty::SceneFaded() {
  ScreenObscured();
  if (visible_loading_ui) ServiceFade::ShowLoadingUI();
  SceneLoaderBase::ChangeLoadProgress(0.01f);
  // Taken while the old scene is still the current one; the unload and the offer check both need
  // its name.
  current_scene_ = SceneLoaderBase::GetCurrentSceneName();
  // This routine is not the one in load_action_, so Stop() does not end it; the shared reference
  // keeps the handler alive until it returns.
  CoroutineHandler::Start(LoadEmptyScene(self(), this));
}

platform::Routine TransitionViaEmpty::LoadEmptyScene(std::shared_ptr<TransitionHandler> keep,
                                                     TransitionViaEmpty* self) {
  KeltoDebugExtensions::Log(kChannel, "Load empty scene");
  platform::SceneManager& scenes = platform::SceneManager::Get();
  scenes.CreateScene(std::string(SceneLoaderBase::none_scene));
  // Null when the scene left is the only one loaded (nothing to unload).
  std::shared_ptr<platform::AsyncOperation> unload = scenes.UnloadSceneAsync(self->current_scene_);
  while (unload && !unload->isDone()) {
    SceneLoaderBase::ChangeLoadProgress(unload->progress() * 0.5f);
    co_yield nullptr;
  }
  // Without this check, a transition stopped during the unload would still ask the offers and
  // start loading.
  if (keep->completed()) co_return;
  // An advertisement that is already gone lets CheckAllOffers() start the load itself; clearing
  // the fade then would uncover the loading.
  if (self->CheckAllOffers(self->current_scene_) == OfferReply::ShowWithAds &&
      !self->loadStarted()) {
    ServiceFade::SetAlpha(0);
  }
}

platform::Routine TransitionViaEmpty::LoadAction() {
  ServiceFade::SetAlpha(1);
  const float start = platform::Time::unscaledTime();
  if (handle_loadables) co_yield SceneLoaderBase::LoadResourcesAction();

  if (!StartSceneLoad()) {
    AbandonLoad();
    co_return;
  }
  if (const float rest = RestOfAnimation(start); rest > 0)
    co_yield platform::WaitForSecondsRealtime(rest);
  while (!operation_->isDone()) {
    // Progress 0.2 appears as 0.7; from 0.8 on the sum reaches 1 and is held there.
    SceneLoaderBase::ChangeLoadProgress(std::min(operation_->progress() * 0.5f + 0.6f, 1.0f));
    co_yield nullptr;
  }
  SceneLoaderBase::ChangeLoadProgress(1);
  for (;;) {
    if (allow_done_transition && SceneLoaderBase::IsSceneActive(target_scene)) {
      Complete();
      co_return;
    }
    co_yield nullptr;
  }
}

}  // namespace Kelto::SceneManagement
