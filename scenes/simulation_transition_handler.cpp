/*
 * Plays a transition whose scene never changes: fade to black, an optional advertisement, waiting
 * loadables, then completion and the caller's callback. PrepareTransition starts the fade, whose
 * callback ScreenGotObscured chooses between waiting for ads and going straight on to the load.
 * LoadAction then does the work behind the black screen.
 */
#include "scenes/simulation_transition_handler.h"

#include <exception>

#include "core/kelto_debug.h"
#include "platform/loop/time.h"
#include "platform/routine/custom_wait.h"
#include "scenes/ads_link.h"
#include "scenes/load_resources.h"
#include "scenes/scene_loader_base.h"
#include "scenes/service_fade.h"

namespace Kelto::SceneManagement {
namespace {

constexpr KeltoDebug kChannel = KeltoDebug::SceneLoader;

}  // namespace

// The first argument is stored as screen_changed and runs at the end of LoadAction, not when the
// screen turns black.
SimulationTransitionHandler::SimulationTransitionHandler(Action on_screen_obscured, Action ads,
                                                         float override_duration)
    : TransitionHandler(std::string(SceneLoaderBase::transition_simulation), override_duration),
      show_ads(std::move(ads)),
      screen_changed(std::move(on_screen_obscured)) {
  visible_loading_ui = false;
  handle_loadables = true;
  fade_color = platform::Color::Black();
}

void SimulationTransitionHandler::PrepareTransition() {
  KeltoDebugExtensions::Log(kChannel, "Prepare simulation transition without change scene");
  ServiceFade::FadeScreen(1, fade_in_duration,
                          Step(&SimulationTransitionHandler::ScreenGotObscured), fade_color);
}

void SimulationTransitionHandler::ScreenGotObscured() {
  ScreenObscured();
  // No advertisement is requested when none was given or when a full-screen one is already
  // visible.
  if (!show_ads || AdsLink::IsFullscreenVisible()) {
    ContinueLoad();
    return;
  }
  WaitForAds([this] { show_ads(); });
}

platform::Routine SimulationTransitionHandler::LoadAction() {
  // Taken before the loadables so that their time counts toward animation_duration: with 2 s set
  // and 1.5 s spent loading, 0.5 s is waited; after 3 s of loading, nothing more.
  const float start = platform::Time::unscaledTime();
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
  Complete();
  KeltoDebugExtensions::Log(kChannel, "Simulation call Screen Changed event");
  try {
    screen_changed();
  } catch (const std::exception& e) {
    KeltoDebugExtensions::Exception(kChannel, "On Screen Changed", e);
  }
}

}  // namespace Kelto::SceneManagement
