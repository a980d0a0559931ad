// The fade screen: an agent built from the object template "FadeScreen",
// instantiated as the first child of the service canvas (beneath the other
// service windows). The template is a full-screen object with a canvas group
// (its alpha is the fade) and a UI graphic (the coloured background); its
// direct children form the loading indicator.
//
// The fade object is active only while the screen is (partly) covered. One
// fade runs at a time: a new fade interrupts the running one, whose callback
// then runs at once, before the new fade starts. Without the template no
// fade is drawn, and milestones and callbacks happen at once, so transitions
// still work.
//
// Receivers: plain pointers; a receiver that is a scene component is
// dropped once it is destroyed, any other must remove itself before it dies.
#pragma once

#include <list>
#include <memory>
#include <typeinfo>
#include <vector>

#include "core/action.h"
#include "core/agent_object.h"
#include "platform/base/math.h"
#include "platform/object/ref.h"
#include "platform/routine/enumerator.h"
#include "platform/routine/routine_handle.h"
#include "platform/routine/wait.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "scenes/fade_callback_receiver.h"

namespace Kelto::SceneManagement {

// One fade of a canvas group toward an alpha at constant speed, in unscaled
// time, as a frame routine on the persistent runner.
class FadeJob : public platform::IEnumerator {
 public:
  FadeJob(platform::CanvasGroup& target, float alpha, float duration, Action callback);

  platform::Ref<platform::CanvasGroup> target;
  float alpha;
  float multiplier;
  Action callback;
  platform::RoutineHandle job;

  bool MoveNext() override;
  const platform::Wait& Current() const override { return current_; }
  // Hands the callback out once (the job's end or an interruption).
  Action TakeCallback();

 private:
  platform::Wait current_;
};

class ServiceFade : public AgentObject<ServiceFade> {
 public:
  static constexpr const char* kTemplatePath = "FadeScreen";

  platform::Ref<platform::CanvasGroup> fade_group;
  std::vector<platform::Ref<platform::GameObject>> children;
  platform::Ref<platform::Graphic> background;
  platform::Color default_color = platform::Color::Black();

  // Fades to `target_alpha` over `duration` seconds (at once when not
  // positive) and calls `callback` at the end. Transparent black as colour
  // means the template's colour. Returns the fade's routine, none when it
  // ended at once (or there is no fade screen).
  static platform::RoutineHandle FadeScreen(float target_alpha, float duration, Action callback);
  static platform::RoutineHandle FadeScreen(float target_alpha, float duration, Action callback,
                                            platform::Color background_color);
  // Ends any running fade (its callback runs) and sets the alpha at once,
  // without changing the object's activity or calling receivers.
  static void SetAlpha(float target_alpha);
  static void SceneTransition(bool open, Action callback, float fade_time);
  static void ShowLoadingUI();
  static void HideLoadingUI();
  // Ends the running fade: warning, routine stopped, its callback called now.
  static void FinishJob();

  static void AddReceiver(IFadeCallbackReceiver* receiver);
  static void RemoveReceiver(IFadeCallbackReceiver* receiver);
  template <class T>
  static void RemoveReceiver() {
    fade_receivers.remove_if([](const Receiver& r) { return dynamic_cast<T*>(r.receiver); });
  }
  template <class T>
  static T* FindReceiver() {
    for (const Receiver& r : fade_receivers) {
      if (!r.Alive()) continue;
      if (auto* t = dynamic_cast<T*>(r.receiver)) return t;
    }
    return nullptr;
  }

  // The running fade, or none.
  static const std::shared_ptr<FadeJob>& fadeJob() { return fade_job_; }
  // The fade's current alpha; 0 without a fade screen.
  static float alpha();
  // Whether the fade object is active (the screen is at least partly covered).
  static bool covering();
  // Forgets the running fade and the receivers (a new run; tests).
  static void Reset();

 protected:
  void OnAgentAwake() override;

 private:
  friend class FadeJob;
  struct Receiver {
    IFadeCallbackReceiver* receiver;
    platform::Ref<platform::Object> object;
    bool tracked;
    bool Alive() const { return !tracked || static_cast<bool>(object); }
  };

  platform::RoutineHandle FadeAction(float target_alpha, float duration, Action callback,
                                     platform::Color background_color);
  void SetActive(bool active);
  static void BeganToGetDark();
  static void BecameFullyVisible();
  static void Notify(void (IFadeCallbackReceiver::*milestone)());

  static inline std::list<Receiver> fade_receivers;
  static inline std::shared_ptr<FadeJob> fade_job_;
};

}  // namespace Kelto::SceneManagement

namespace Kelto::Linker {

// The class the "FadeScreen" template puts on its object.
class ServiceFade : public Kelto::SceneManagement::ServiceFade {};

}  // namespace Kelto::Linker
