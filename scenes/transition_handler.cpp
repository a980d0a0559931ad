/*
 * Carries the steps that the kinds of transition share. IsValid queues NextFrameInit, which calls
 * the subclass's PrepareTransition; the subclass then asks CheckAllOffers, which reaches
 * ContinueLoad directly or through WaitForAds. ContinueLoad starts the subclass's LoadAction,
 * which ends in Complete or AbandonLoad. The state in loadState, load_started_ and completed_
 * keeps a handler from being accepted, started or ended twice.
 */
#include "scenes/transition_handler.h"

#include <algorithm>

#include "core/coroutine_handler.h"
#include "core/kelto_debug.h"
#include "core/next_frame_call.h"
#include "platform/loop/time.h"
#include "scenes/ads_link.h"
#include "scenes/scene_links.h"
#include "scenes/scene_loader_base.h"
#include "scenes/service_fade.h"

namespace Kelto::SceneManagement {
namespace {

constexpr KeltoDebug kChannel = KeltoDebug::SceneLoader;

// Resolved when the duration is set, so a later change of the setting does not reach a handler
// that already exists. Zero is kept as a real duration; -1 takes the setting.
float ResolveDuration(float duration) {
  return duration < 0 ? SceneLoaderBase::transition_duration() : duration;
}

// Keeps the handler alive while its load routine runs: the routine's body is
// a member coroutine, and the loader drops its reference inside Complete(),
// which the body itself calls.
platform::Routine Hold(std::shared_ptr<TransitionHandler> keep, platform::Routine body) {
  co_yield std::move(body);
  keep.reset();
}

}  // namespace

TransitionHandler::TransitionHandler(std::string target, float duration)
    : fade_out_duration(ResolveDuration(duration)),
      fade_in_duration(ResolveDuration(duration)),
      target_scene(std::move(target)) {}

TransitionHandler::~TransitionHandler() {
  UnsubscribeAds();
}

TransitionHandler& TransitionHandler::FadeOutDuration(float out_fade) {
  fade_out_duration = ResolveDuration(out_fade);
  return *this;
}

TransitionHandler& TransitionHandler::FadeInDuration(float in_fade) {
  fade_in_duration = ResolveDuration(in_fade);
  return *this;
}

TransitionHandler& TransitionHandler::VisibleLoading(bool visible) {
  visible_loading_ui = visible;
  return *this;
}

TransitionHandler& TransitionHandler::FadeColor(platform::Color color) {
  fade_color = color;
  return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool handle_all_resources) {
  handle_loadables = handle_all_resources;
  return *this;
}

TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
  KeltoDebugExtensions::Log(kChannel, "Set Wait of allowance to complete transition");
  allow_screen_obscured_event = allow;
  return *this;
}

TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow) {
  KeltoDebugExtensions::Log(kChannel, std::string("Allow scene activation state changed to ") +
                                          (allow ? "True" : "False"));
  allow_done_transition = allow;
  return *this;
}

TransitionHandler& TransitionHandler::AllowSceneActivation() {
  return AllowSceneActivation(true);
}

TransitionHandler& TransitionHandler::AnimationDuration(float duration) {
  animation_duration = duration;
  return *this;
}

bool TransitionHandler::IsValid() {
  if (target_scene.empty() || target_scene == SceneLoaderBase::none_scene) {
    KeltoDebugExtensions::Error(kChannel, "Switch to Null scene is impossible!");
    return false;
  }
  // Not only a handler that loaded: one accepted before (stopped while it
  // faded, say) would restart its steps as a transition the loader no
  // longer runs.
  if (load_started_ || completed_ || loadState != loadStateAwake) {
    KeltoDebugExtensions::Error(
        kChannel, "The current transition is considered completed and cannot be reused.");
    return false;
  }
  loadState = loadStateWaitOfPrepare;
  NextFrameCall::Add(Step(&TransitionHandler::NextFrameInit));
  return true;
}

void TransitionHandler::NextFrameInit() {
  // Only state 1 goes on: a second call finds state 2 and is dropped instead of starting another
  // fade.
  if (loadState != loadStateWaitOfPrepare) {
    KeltoDebugExtensions::Log(
        kChannel, "The call init the scene transition, was ignored since init already started.");
    return;
  }
  loadState = loadStatePrepare;
  PrepareTransition();
}

void TransitionHandler::ScreenObscured() {
  if (allow_screen_obscured_event) SceneLoaderBase::ScreenObscured();
}

OfferReply TransitionHandler::CheckAllOffers(const std::string& current_scene) {
  const OfferReply reply = SceneLoaderBase::CheckAllOffers(current_scene, target_scene);
  if (reply == OfferReply::ShowWithAds) {
    // With no show action, WaitForAds() subscribes and, if no advertisement is visible by now,
    // goes on at once. The load may therefore have started before this method returns, which
    // callers can tell from loadStarted().
    WaitForAds(nullptr);
  } else {
    ContinueLoad();
  }
  return reply;
}

void TransitionHandler::ContinueLoadAfterAdsOfferDone(bool adsVisible) {
  // The event reports both directions; true is the advertisement appearing, and only the later
  // false lets the load go on.
  if (adsVisible || completed_) return;
  UnsubscribeAds();
  KeltoDebugExtensions::Log(kChannel, "Continue transition after all offers done");
  ContinueLoad();
}

void TransitionHandler::ContinueLoad() {
  if (completed_) return;
  if (load_started_) {
    KeltoDebugExtensions::Log(kChannel,
                              "The call to continue loading the scene, after processing the "
                              "Scene Offers, was ignored since the load already started.");
    return;
  }
  // Set before Start(), so a call that comes back here from the routine's first steps is ignored.
  load_started_ = true;
  KeltoDebugExtensions::Log(kChannel, "Start load action of " + TypeName() + ": " + target_scene);
  load_action_ = CoroutineHandler::Start(Hold(self(), LoadAction()));
}

void TransitionHandler::CompleteOffer(ISceneOffer&) {}

void TransitionHandler::Complete() {
  if (completed_) return;
  // Set first, so a nested call returns at once and steps still queued through Step() do nothing.
  completed_ = true;
  UnsubscribeAds();
  // The platform's input event system lives for the whole run; nothing to ensure.
  if (visible_loading_ui) ServiceFade::HideLoadingUI();
  // fade_out_duration times the way back from opaque to clear; the way to opaque takes
  // fade_in_duration.
  ServiceFade::FadeScreen(0, fade_out_duration, nullptr, fade_color);
  // Comes last because the loader lets go of this handler in it.
  SceneLoaderBase::CompleteTransition();
}

float TransitionHandler::RestOfAnimation(float start) const {
  if (animation_duration <= 0) return 0;
  // With animation_duration 2 and start 10, a call at 10.5 gives 1.5, and one at 13 gives 0 rather
  // than -1.
  return std::max(0.0f, animation_duration - (platform::Time::unscaledTime() - start));
}

// The counterpart of Complete() for a load that could not start. Both test and set completed_, so
// whichever comes first rules out the other.
void TransitionHandler::AbandonLoad() {
  if (completed_) return;
  completed_ = true;
  UnsubscribeAds();
  SceneLinks::Get().ShowNoConnection();
  if (visible_loading_ui) ServiceFade::HideLoadingUI();
  ServiceFade::FadeScreen(0, fade_out_duration, nullptr, fade_color);
  SceneLoaderBase::AbandonTransition(*this);
}

void TransitionHandler::WaitForAds(const std::function<void()>& show) {
  // Subscribed before the advertisement is brought up, so a close reported during show() is not
  // missed. In that case the load has started already, and the call below ends in ContinueLoad()'s
  // check.
  SubscribeAds();
  if (show) show();
  if (!AdsLink::IsFullscreenVisible()) ContinueLoadAfterAdsOfferDone(false);
}

void TransitionHandler::Stop() {
  SceneLoaderBase::Handler running = SceneLoaderBase::GetTransitionHandler();
  if (!running) return;
  KeltoDebugExtensions::Log(kChannel, "Stop transition action");
  // The routine is halted first so that it cannot reach Complete() by itself. OnStopped() then
  // runs while the transition still counts as unfinished, and the zero duration makes Complete()
  // clear the screen without a fade.
  CoroutineHandler::Stop(running->load_action_);
  running->OnStopped();
  running->fade_out_duration = 0;
  running->Complete();
}

std::string TransitionHandler::TypeName() const {
  // typeid on a polymorphic object gives its dynamic type, so the log shows the subclass.
  return SceneLoaderBase::ShortTypeName(typeid(*this));
}

Action TransitionHandler::Step(void (TransitionHandler::*method)()) {
  // self() throws std::bad_weak_ptr unless a shared_ptr already owns the handler, so steps cannot
  // be queued from a constructor or for a handler on the stack.
  return Action([keep = self(), method] {
    if (!keep->completed_) (keep.get()->*method)();
  });
}

void TransitionHandler::SubscribeAds() {
  if (ads_subscribed_) return;
  // Built once and reused, since the removal has to name the same listener that was added.
  if (!ads_listener_) {
    // Weak, because a strong reference would let the subscription keep the handler alive, and the
    // destructor that unsubscribes would not run.
    std::weak_ptr<TransitionHandler> weak = weak_from_this();
    ads_listener_ = ActionOf<bool>([weak](bool visible) {
      if (auto h = weak.lock()) h->ContinueLoadAfterAdsOfferDone(visible);
    });
  }
  AdsLink::OnFullscreenVisibilityChanged() += ads_listener_;
  ads_subscribed_ = true;
}

void TransitionHandler::UnsubscribeAds() {
  if (!ads_subscribed_) return;
  AdsLink::OnFullscreenVisibilityChanged() -= ads_listener_;
  ads_subscribed_ = false;
}

}  // namespace Kelto::SceneManagement
