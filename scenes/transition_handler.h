// A transition: one object that carries one change of scene from start to
// end. It fades the screen to opaque, lets the offers run, handles the
// waiting loadables, loads the target, waits until it is active and fades
// back. It cannot be reused.
//
// Life: created -> accepted by the loader (loadState 1, preparation queued
// for the next frame) -> preparing (loadState 2, fading to opaque) -> screen
// obscured (offers) -> loading (loadAction running) -> completed (fading
// back; the loader is idle again).
//
// Configuration calls return the handler and are meant for the time between
// the switch call and the preparation on the next frame.
//
// Ownership: the loader holds the running transition; the routines and fade
// callbacks it starts hold it too, so it outlives every step it queued.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/action.h"
#include "platform/base/math.h"
#include "platform/routine/routine.h"
#include "platform/routine/routine_handle.h"
#include "scenes/offer_reply.h"

namespace Kelto::SceneManagement {

class ISceneOffer;

class TransitionHandler : public std::enable_shared_from_this<TransitionHandler> {
 public:
  static constexpr uint8_t loadStateAwake = 0;
  static constexpr uint8_t loadStateWaitOfPrepare = 1;
  static constexpr uint8_t loadStatePrepare = 2;

  // A negative duration means the settings' transition_duration.
  TransitionHandler(std::string target_scene, float duration);
  virtual ~TransitionHandler();
  TransitionHandler(const TransitionHandler&) = delete;
  TransitionHandler& operator=(const TransitionHandler&) = delete;

  float fade_out_duration;
  float fade_in_duration;
  // Minimum time between the start of loading and the end of the load step.
  float animation_duration = 0;
  bool visible_loading_ui = true;
  bool handle_loadables = true;
  bool allow_screen_obscured_event = true;
  // Transparent black: the fade screen's own colour.
  platform::Color fade_color = platform::Color::Clear();
  std::string target_scene;
  uint8_t loadState = loadStateAwake;
  bool allow_done_transition = true;

  // Configuration (each returns the handler).
  TransitionHandler& FadeOutDuration(float out_fade);
  TransitionHandler& FadeInDuration(float in_fade);
  TransitionHandler& VisibleLoading(bool visible_loading_ui);
  TransitionHandler& FadeColor(platform::Color color);
  TransitionHandler& HandleILoadable(bool handle_all_resources);
  TransitionHandler& AllowScreenObscuredEvent(bool allow);
  virtual TransitionHandler& AllowSceneActivation(bool allow);
  virtual TransitionHandler& AllowSceneActivation();
  TransitionHandler& AnimationDuration(float duration);
  bool IsSceneActivationAllowed() const { return allow_done_transition; }

  // Called by the loader when it is offered this handler: refuses an empty
  // or "None" target and a handler that already loaded; otherwise queues the
  // preparation for the next frame.
  bool IsValid();
  void NextFrameInit();
  void ScreenObscured();
  OfferReply CheckAllOffers(const std::string& current_scene);
  void ContinueLoadAfterAdsOfferDone(bool adsVisible);
  void ContinueLoad();
  virtual void CompleteOffer(ISceneOffer& sceneOffer);
  virtual void Complete();

  // Stops the running transition: the screen clears at once and the loader
  // is idle.
  static void Stop();

  // The load routine (set once) and whether it has been started.
  platform::RoutineHandle loadAction() const { return load_action_; }
  bool loadStarted() const { return load_started_; }
  // Complete() (or the abandon of a failed load) has run.
  bool completed() const { return completed_; }
  // The unqualified class name the log lines show.
  std::string TypeName() const;

 protected:
  virtual void PrepareTransition() = 0;
  virtual platform::Routine LoadAction() = 0;
  // Stop() is ending this transition before its load step finished.
  virtual void OnStopped() {}

  std::shared_ptr<TransitionHandler> self() { return shared_from_this(); }
  // A fade callback that keeps this handler alive until it runs and does
  // nothing once the transition has completed.
  Action Step(void (TransitionHandler::*method)());
  template <class T>
  Action Step(void (T::*method)()) {
    return Step(static_cast<void (TransitionHandler::*)()>(method));
  }
  // What is left of `animation_duration` counted from `start` (unscaled
  // time); 0 once it has passed.
  float RestOfAnimation(float start) const;
  // Shows the no-connection warning and releases the loader after a load that
  // could not start, clearing the screen.
  void AbandonLoad();
  // Waits for the full-screen advertisement that `show` brings up; goes on
  // at once when none is visible after it (none started, or it already
  // closed), since no close would ever be reported.
  void WaitForAds(const std::function<void()>& show);

 private:
  void SubscribeAds();
  void UnsubscribeAds();

  platform::RoutineHandle load_action_;
  bool load_started_ = false;
  bool completed_ = false;
  bool ads_subscribed_ = false;
  ActionOf<bool> ads_listener_;
};

}  // namespace Kelto::SceneManagement
