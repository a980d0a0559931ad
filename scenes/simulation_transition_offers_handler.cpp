#include "scenes/simulation_transition_offers_handler.h"

#include <exception>

#include "core/coroutine_handler.h"
#include "core/kelto_debug.h"
#include "platform/loop/time.h"
#include "platform/scene/scene.h"
#include "scenes/load_resources.h"
#include "scenes/scene_loader_base.h"
#include "scenes/service_fade.h"
#include "services/analytics_events.h"
#include "services/analytics_manager.h"

namespace Kelto::SceneManagement {
namespace {

constexpr KeltoDebug kChannel = KeltoDebug::SceneLoader;

void Info(std::string_view message) {
  KeltoDebugExtensions::Log(kChannel, message);
}

}  // namespace

SimulationTransitionOffersHandler::SimulationTransitionOffersHandler(std::string name,
                                                                     Action changed,
                                                                     float override_duration)
    : TransitionHandler(name, override_duration),
      transition_name(std::move(name)),
      screen_changed(std::move(changed)) {
  visible_loading_ui = false;
  handle_loadables = true;
  fade_color = platform::Color::Black();
}

void SimulationTransitionOffersHandler::PrepareTransition() {
  Info("Prepare simulation transition without change scene");
  ServiceFade::FadeScreen(1, fade_in_duration,
                          Step(&SimulationTransitionOffersHandler::ScreenGotObscured), fade_color);
}

void SimulationTransitionOffersHandler::ScreenGotObscured() {
  ScreenObscured();
  return_scene_ = SceneLoaderBase::GetCurrentSceneName();
  const OfferReply reply = SceneLoaderBase::CheckAllOffers(
      transition_name, std::string(SceneLoaderBase::transition_simulation));
  switch (reply) {
    case OfferReply::ShownNoAds: {
      if (visible_loading_ui) ServiceFade::ShowLoadingUI();
      Info("Load Offer scene: " + target_scene);
      offer_load_ = platform::SceneManager::Get().LoadSceneAsync(target_scene,
                                                                 platform::LoadSceneMode::Additive);
      if (offer_load_) {
        offer_routine_ = CoroutineHandler::Start(OfferSceneRoutine());
      } else {
        ContinueLoad();
      }
      break;
    }
    case OfferReply::ShowWithAds:
      WaitForAds(nullptr);
      break;
    case OfferReply::Skipped:
      ContinueLoad();
      break;
  }
}

platform::Routine SimulationTransitionOffersHandler::OfferSceneRoutine() {
  // Holds the handler: the routine touches it after every wait.
  std::shared_ptr<TransitionHandler> keep = self();
  if (animation_duration > 0) co_yield platform::WaitForSecondsRealtime(animation_duration);
  while (!offer_load_->isDone()) co_yield nullptr;
  // The engine keeps one global listener, so an offer scene brings none of
  // its own to silence.
  platform::SceneManager& scenes = platform::SceneManager::Get();
  if (platform::Scene* scene = scenes.GetSceneByName(target_scene)) scenes.SetActiveScene(*scene);
  if (visible_loading_ui) ServiceFade::HideLoadingUI();
  offer_routine_ = {};
  offer_shown_ = true;
  ServiceFade::FadeScreen(0, fade_out_duration, nullptr, fade_color);
}

void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer&) {
  // Only an offer whose scene this transition loaded hands control back, and
  // only once; a late or repeated call would fade over the running load.
  if (!offer_load_ || offer_completing_ || loadStarted() || completed()) {
    Info("Complete offer ignored: no offer scene is shown by this transition");
    return;
  }
  offer_completing_ = true;
  Info("Complete offer");
  // Completed before its scene was shown: the offer scene routine must not
  // activate it or clear the screen any more.
  CoroutineHandler::Stop(offer_routine_);
  offer_routine_ = {};
  ServiceFade::FadeScreen(1, fade_in_duration,
                          Step(&SimulationTransitionOffersHandler::ContinueLoad), fade_color);
}

platform::Routine SimulationTransitionOffersHandler::LoadAction() {
  const float start = platform::Time::unscaledTime();
  platform::SceneManager& scenes = platform::SceneManager::Get();
  if (target_scene != transition_name) {
    // A load still running would bring the offer scene in after the unload.
    if (offer_load_) {
      while (!offer_load_->isDone()) co_yield nullptr;
    }
    if (auto unload = scenes.UnloadSceneAsync(target_scene)) {
      while (!unload->isDone()) co_yield nullptr;
    }
    offer_shown_ = false;
    target_scene = transition_name;
    // The engine activates the first scene left; the journey resumes where it was.
    if (platform::Scene* back = scenes.GetSceneByName(return_scene_)) scenes.SetActiveScene(*back);
  }
  if (handle_loadables && SceneLoaderBase::IsResourcesAreWaiting()) {
    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
    co_yield SceneLoaderBase::LoadResourcesAction();
  }
  if (animation_duration > 0) {
    const float passed = platform::Time::unscaledTime() - start;
    if (passed < animation_duration)
      co_yield platform::WaitForSecondsRealtime(animation_duration - passed);
  }
  while (!allow_done_transition) co_yield nullptr;
  AnalyticsManager::Log(AnalyticsEvents::LogScreen, transition_name);
  Complete();
  Info("Simulation call Screen Changed event");
  try {
    screen_changed();
  } catch (const std::exception& e) {
    KeltoDebugExtensions::Exception(kChannel, "On Screen Changed", e);
  }
}

}  // namespace Kelto::SceneManagement
