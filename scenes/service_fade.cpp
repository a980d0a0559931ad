/*
 * Drives the full-screen fade and tells receivers when the screen starts to darken or is clear
 * again. FadeScreen finds the agent, and FadeAction ends the previous job, sets the colour, then
 * either applies the alpha at once or starts a FadeJob. The job steps the canvas group each time
 * its routine runs and, at its end, clears the shared fade_job_, hides the object if transparent,
 * and calls back. That static pointer is what ties a job to the next request, which uses it to
 * interrupt.
 */
#include "scenes/service_fade.h"

#include <exception>

#include "core/coroutine_handler.h"
#include "core/kelto_debug.h"
#include "core/utils.h"
#include "platform/base/math.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"

namespace Kelto::SceneManagement {
namespace {

constexpr KeltoDebug kChannel = KeltoDebug::SceneLoader;

// Clamps the last step to the target: from 0.95 toward 1 with a step of 0.1 the result is exactly
// 1. FadeJob::MoveNext compares alphas with !=, so an overshoot would make it swing around the
// target and never end.
float MoveTowards(float current, float target, float step) {
  if (current < target) return current + step >= target ? target : current + step;
  return current - step <= target ? target : current - step;
}

// Runs a shared fade job: the static `fadeJob` names the same job the
// runner steps.
class FadeJobRunner : public platform::IEnumerator {
 public:
  explicit FadeJobRunner(std::shared_ptr<FadeJob> job) : job_(std::move(job)) {}
  bool MoveNext() override { return job_->MoveNext(); }
  const platform::Wait& Current() const override { return job_->Current(); }

 private:
  // This reference keeps the job alive while MoveNext resets fade_job_ in the middle of its own
  // run.
  std::shared_ptr<FadeJob> job_;
};

// The agent when it has what a fade needs (the template may lack pieces).
ServiceFade* Ready() {
  ServiceFade* fade = ServiceFade::Instance();
  return fade && fade->fade_group ? fade : nullptr;
}

void CallLogged(const Action& callback) {
  try {
    callback();
  } catch (const std::exception& e) {
    Utils::LogException(e, "Service Fade Callback");
  }
}

}  // namespace

// The speed is the distance left divided by the duration: from 0.25 to 1 in 0.5 s gives 1.5 per
// second, or 0.03 in a frame of 0.02 s. The duration must be positive, which FadeAction checks
// first. The member alpha is declared before multiplier, so it is already clamped when the speed
// is computed.
FadeJob::FadeJob(platform::CanvasGroup& group, float target_alpha, float duration, Action on_done)
    : target(&group),
      alpha(platform::mathf::Clamp01(target_alpha)),
      multiplier(std::abs(alpha - group.alpha()) / duration),
      callback(std::move(on_done)) {}

Action FadeJob::TakeCallback() {
  Action out = std::move(callback);
  callback = Action();
  return out;
}

bool FadeJob::MoveNext() {
  platform::CanvasGroup* group = target.get();
  // The fade ends when the group was destroyed, when the start equalled the target (speed 0), or
  // when the alpha has arrived. The step that reaches the target still returns true, so the ending
  // below runs on the following step.
  if (group && multiplier > 0 && group->alpha() != alpha) {
    group->alpha(
        MoveTowards(group->alpha(), alpha, platform::Time::unscaledDeltaTime() * multiplier));
    current_ = platform::Wait();
    return true;
  }
  // Cleared before the callback, which may start a new fade; otherwise FinishJob would treat this
  // ended job as running and interrupt it. The comparison leaves a different job in place.
  if (ServiceFade::fade_job_.get() == this) ServiceFade::fade_job_.reset();
  if (alpha < 0.01f) {
    if (ServiceFade* fade = ServiceFade::Instance()) fade->SetActive(false);
    ServiceFade::BecameFullyVisible();
  }
  // Comes last so that a callback which starts a dark fade can activate the object again without
  // the lines above hiding it afterwards.
  CallLogged(TakeCallback());
  return false;
}

void ServiceFade::OnAgentAwake() {
  platform::Transform& t = gameObject().transform();
  children.clear();
  for (int i = 0; i < t.childCount(); ++i) children.emplace_back(&t.GetChild(i).gameObject());
  // If the canvas group is missing, this stays null and Ready() reports no usable fade screen.
  fade_group = gameObject().GetComponent<platform::CanvasGroup>();
  background = gameObject().GetComponent<platform::Graphic>();
  // Remembered before any fade tints the graphic, since FadeAction overwrites the colour.
  if (background) default_color = background->color();
  gameObject().SetActive(false);
}

platform::RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration,
                                                Action callback) {
  return FadeScreen(target_alpha, duration, std::move(callback), platform::Color::Clear());
}

platform::RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Action callback,
                                                platform::Color background_color) {
  CheckUIAgent(kTemplatePath, true);
  ServiceFade* fade = Ready();
  if (!fade) {
    // With nothing to draw, the milestones follow from the target alone: 1 reports darkening, 0
    // reports full visibility, and 0.5 reports neither.
    if (target_alpha > 0.99f) {
      BeganToGetDark();
    } else if (target_alpha < 0.1f) {
      BecameFullyVisible();
    }
    callback();
    return {};
  }
  return fade->FadeAction(target_alpha, duration, std::move(callback), background_color);
}

platform::RoutineHandle ServiceFade::FadeAction(float target_alpha, float duration, Action callback,
                                                platform::Color background_color) {
  FinishJob();
  if (background) {
    // Set on each fade, so a colour chosen for an earlier one does not linger.
    background->color(background_color == platform::Color::Clear() ? default_color
                                                                   : background_color);
  }
  // Receivers hear of the darkening before the object appears and before the first alpha step.
  if (target_alpha > 0.9f) {
    BeganToGetDark();
    SetActive(true);
  }
  if (duration > 0) {
    auto job = std::make_shared<FadeJob>(*fade_group, target_alpha, duration, std::move(callback));
    // Must be stored before Start: if the first step already ends the fade, it clears fade_job_,
    // and storing afterwards would leave a finished job registered as running.
    fade_job_ = job;
    job->job = CoroutineHandler::Start(std::make_unique<FadeJobRunner>(job));
    // The job clears `fadeJob` itself when it ends in its first step.
    return fade_job_ == job ? job->job : platform::RoutineHandle();
  }
  // The immediate path keeps the order of a job's end: alpha, hide, receivers, callback.
  fade_group->alpha(target_alpha);
  if (target_alpha < 0.01f) {
    SetActive(false);
    BecameFullyVisible();
  }
  callback();
  return {};
}

void ServiceFade::SetAlpha(float target_alpha) {
  FinishJob();
  if (ServiceFade* fade = Ready()) fade->fade_group->alpha(target_alpha);
}

void ServiceFade::SceneTransition(bool open, Action callback, float fade_time) {
  // Opening clears the screen (alpha 0); closing covers it (alpha 1).
  FadeScreen(open ? 0.0f : 1.0f, fade_time, std::move(callback));
}

void ServiceFade::ShowLoadingUI() {
  if (ServiceFade* fade = Instance()) {
    for (auto& child : fade->children)
      if (child) child->SetActive(true);
  }
}

void ServiceFade::HideLoadingUI() {
  if (ServiceFade* fade = Instance()) {
    for (auto& child : fade->children)
      if (child) child->SetActive(false);
  }
}

void ServiceFade::FinishJob() {
  if (!fade_job_) return;
  KeltoDebugExtensions::Warning(
      kChannel, "ServieFade ► The current dimming operation is interrupted to start a new one.");
  // The job is taken out of the static and its routine stopped before the callback runs, so the
  // callback finds no running fade. No milestone is sent and the alpha stays where it was: a fade
  // interrupted at 0.4 leaves 0.4, and the next one measures its speed from there.
  std::shared_ptr<FadeJob> job = std::move(fade_job_);
  fade_job_.reset();
  CoroutineHandler::Stop(job->job);
  CallLogged(job->TakeCallback());
}

void ServiceFade::AddReceiver(IFadeCallbackReceiver* receiver) {
  if (!receiver) return;
  for (const Receiver& r : fade_receivers)
    if (r.receiver == receiver) return;
  // The tracked flag separates a receiver that never was an engine object, whose reference is null
  // from the start, from one whose object has been destroyed. Without it Alive() would reject the
  // former.
  auto* object = dynamic_cast<platform::Object*>(receiver);
  fade_receivers.push_back({receiver, platform::Ref<platform::Object>(object), object != nullptr});
}

void ServiceFade::RemoveReceiver(IFadeCallbackReceiver* receiver) {
  for (auto it = fade_receivers.begin(); it != fade_receivers.end(); ++it) {
    if (it->receiver == receiver) {
      // AddReceiver refuses duplicates, so one erase is enough, and returning avoids using the
      // invalidated iterator.
      fade_receivers.erase(it);
      return;
    }
  }
}

float ServiceFade::alpha() {
  ServiceFade* fade = Ready();
  return fade ? fade->fade_group->alpha() : 0.0f;
}

bool ServiceFade::covering() {
  ServiceFade* fade = Instance();
  return fade && fade->gameObject().activeSelf();
}

void ServiceFade::Reset() {
  // Drops this reference without stopping the routine or calling the callback, unlike FinishJob.
  fade_job_.reset();
  fade_receivers.clear();
}

void ServiceFade::SetActive(bool active) {
  gameObject().SetActive(active);
}

void ServiceFade::BeganToGetDark() {
  Notify(&IFadeCallbackReceiver::OnScreenBeganToGetDark);
}

void ServiceFade::BecameFullyVisible() {
  Notify(&IFadeCallbackReceiver::OnScreenBecameFullyVisible);
}

void ServiceFade::Notify(void (IFadeCallbackReceiver::*milestone)()) {
  std::erase_if(fade_receivers, [](const Receiver& r) { return !r.Alive(); });
  // A receiver may add or remove receivers while it is called.
  const std::list<Receiver> snapshot = fade_receivers;
  for (const Receiver& r : snapshot) {
    // Checked again because a receiver called earlier in this loop may have destroyed a later one.
    if (!r.Alive()) continue;
    try {
      (r.receiver->*milestone)();
    } catch (const std::exception& e) {
      // Logged per receiver, so one that throws does not keep the rest from being notified.
      Utils::LogException(e, "ServiceFade");
    }
  }
}

}  // namespace Kelto::SceneManagement
