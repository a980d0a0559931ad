/*
 * Shows and hides a panel by scaling it between zero and full size, and closes it when its blocker
 * is tapped. Requests to open, close or toggle go through ShowPannel, which records the wanted
 * state, cancels the running animation, then applies the end state at once or starts a scale
 * routine. The objects are activated before a show animates and deactivated only after an animated
 * hide has finished.
 */
#include "ui/dialogue_panel.h"

#include <memory>

#include "core/do_smooth_instruction.h"
#include "platform/loop/time.h"
#include "platform/routine/routine_scheduler.h"
#include "ui/ordered_views_manager.h"

namespace Kelto {

using platform::Vec3;

// Without a blocker `blocker_handler` stays null, and OnEnable and OnDisable then skip the
// subscription.
void DialoguePanel::Awake() {
  if (!blocker) return;
  PointerClickHandler* handler = blocker->GetComponent<PointerClickHandler>();
  if (!handler) handler = &blocker->AddComponent<PointerClickHandler>();
  blocker_handler = handler;
}

void DialoguePanel::Start() {
  ShowPannel(false, false);
}

void DialoguePanel::OnEnable() {
  if (blocker_handler)
    blocker_handler->click +=
        platform::Bind<void(const platform::PointerEventData&)>(this, &DialoguePanel::BlockerClick);
}

void DialoguePanel::OnDisable() {
  if (blocker_handler)
    blocker_handler->click -=
        platform::Bind<void(const platform::PointerEventData&)>(this, &DialoguePanel::BlockerClick);
  // Disabling does not go through ShowPannel, so the view is removed here too.
  if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

void DialoguePanel::BlockerClick(const platform::PointerEventData&) {
  if (platform::Time::unscaledTime() <= timeAllowBlocker) return;
  OnBlockerClick();
}

void DialoguePanel::OnBlockerClick() {
  ShowPannel(false, true);
}

void DialoguePanel::ShowPannel(bool param, bool use_tween) {
  pannelVisible = param;
  // Covers the animation plus one frame: a call at 10.0 with a duration of 0.3 and a frame of 0.02
  // makes BlockerClick ignore taps up to and including 10.32.
  timeAllowBlocker =
      platform::Time::unscaledTime() + anim_duration + platform::Time::unscaledDeltaTime();
  if (!pannel) return;
  // Must come before the new state is applied, otherwise an old hide could finish later and
  // deactivate a panel that has just been shown.
  StopShowRoutine();
  // A routine cannot run on an inactive object: apply the end state at once.
  if (!use_tween || !gameObject().activeInHierarchy()) {
    NoTweenAction(param);
    return;
  }
  if (param) {
    CreateLink();
    ActivatePanelObjects(true);
    TweenAnimation(true, {});
  } else {
    TweenAnimation(false, [this] {
      DestroyLink();
      ActivatePanelObjects(false);
    });
  }
}

void DialoguePanel::TweenAnimation(bool show, Action complete) {
  if (!pannel) return;
  // The callbacks hold their own Ref and test it, because the body may be destroyed while the
  // routine runs.
  const platform::Ref<platform::RectTransform> body = pannel;
  auto smooth = std::make_unique<DoSmoothInstruction>(body->transform().localScale(),
                                                      show ? Vec3::One() : Vec3{0, 0, 0},
                                                      anim_duration, [body](Vec3 scale) {
                                                        if (body)
                                                          body->transform().localScale(scale);
                                                      });
  smooth->SetUnscaleTime(true);
  // Steps at constant speed can stop a hair short of the end; land on it.
  const Vec3 end = show ? Vec3::One() : Vec3{0, 0, 0};
  smooth->OnComplete([body, end] {
    if (body) body->transform().localScale(end);
  });
  if (complete) smooth->OnComplete(std::move(complete));
  showRoutine = platform::RoutineScheduler::Get().Start(*this, std::move(smooth));
}

void DialoguePanel::NoTweenAction(bool show) {
  if (pannel) pannel->transform().localScale(show ? Vec3::One() : Vec3{0, 0, 0});
  if (show)
    CreateLink();
  else
    DestroyLink();
  ActivatePanelObjects(show);
}

void DialoguePanel::ActivatePanelObjects(bool param) {
  if (pannel) pannel->gameObject().SetActive(param);
  if (blocker) blocker->SetActive(param);
  // Also raised when nothing changed, for example by the hide in Start on a panel that is already
  // hidden.
  OnVisibleChanged.Invoke(param);
}

void DialoguePanel::CreateLink() {
  if (contains_external_links) OrderedViewsManager::AddView(this, order_of_view);
}

void DialoguePanel::DestroyLink() {
  if (contains_external_links) OrderedViewsManager::RemoveView(this);
}

void DialoguePanel::StopShowRoutine() {
  // Without a current scheduler there is nothing to stop, and only the handle is cleared.
  if (auto* scheduler = platform::RoutineScheduler::Current()) scheduler->Stop(showRoutine);
  showRoutine = {};
}

void DialoguePanel::OnVisibilityChanged(bool visible) {
  // With the flag set an overlap closes the panel, and becoming visible again does not reopen it.
  // Otherwise only the objects are switched, while `pannelVisible` and the registered view stay as
  // they are.
  if (disable_on_overlap_view) {
    if (!visible) ShowPannel(false, true);
    return;
  }
  ActivatePanelObjects(visible);
}

void DialoguePanel::TogglePannel() {
  ShowPannel(!pannelVisible, true);
}

void DialoguePanel::OpenSettingsPannel() {
  ShowPannel(!pannelVisible, true);
}

void DialoguePanel::ActivateView() {
  ShowPannel(true, true);
}

void DialoguePanel::DeactivateView() {
  ShowPannel(false, true);
}

}  // namespace Kelto
