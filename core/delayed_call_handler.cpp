/*
 * Turns a callback and a time into a waiting routine, or into a next-frame call when the time is
 * shorter than a frame. The calls differ in clock, repetition and runner: `undestroyable` is
 * inverted into the bindOnScene argument, so a call not marked so ends with its scene.
 */
#include "core/delayed_call_handler.h"

#include <memory>

#include "core/argument_error.h"
#include "core/coroutine_handler.h"
#include "core/next_frame_call.h"
#include "platform/loop/time.h"

namespace Kelto {
namespace {

bool IsEmpty(const Action& a) {
  return a.target() == nullptr && !a.IsMethod();
}

platform::Wait Delay(float t, bool realtime) {
  // The realtime deadline is fixed here, at construction, not when the routine first waits.
  if (realtime) return platform::Wait(std::make_shared<CoroutineHandler::WaitRealtime>(t));
  return platform::Wait(platform::WaitForSeconds(t));
}

}  // namespace

platform::RoutineHandle DelayedCallHandler::DelayedCall(Action callback, float t,
                                                        bool undestroyable) {
  return CoroutineHandler::Start(Delay(t, true), std::move(callback), !undestroyable, false);
}

platform::RoutineHandle DelayedCallHandler::DelayedCallScaled(Action callback, float t,
                                                              bool undestroyable) {
  return CoroutineHandler::Start(Delay(t, false), std::move(callback), !undestroyable, false);
}

void DelayedCallHandler::StopDelayedCall(platform::RoutineHandle call) {
  CoroutineHandler::Stop(call);
}

platform::RoutineHandle DelayedCallHandler::Invoke(const void*, Action callback, float time,
                                                   bool realtime, bool undestroyable) {
  if (IsEmpty(callback)) throw ArgumentError::Null("callback");
  // With a deltaTime of 0.016, a time of 0.01 is queued and 0.5 starts a routine. Queued calls
  // return an empty handle, so StopDelayedCall cannot cancel them. If deltaTime is 0, a time of 0
  // starts a routine.
  if (time < platform::Time::deltaTime()) {
    NextFrameCall::Add(std::move(callback));
    return {};
  }
  return CoroutineHandler::Start(Delay(time, realtime), std::move(callback), !undestroyable, false);
}

platform::RoutineHandle DelayedCallHandler::InvokeRepeating(const void*, Action callback,
                                                            float repeat_rate, bool realtime,
                                                            bool undestroyable) {
  if (IsEmpty(callback)) throw ArgumentError::Null("callback");
  // Negative rates are refused too. The first call comes after one full interval, not at once.
  if (repeat_rate <= 0) throw ArgumentError("cannot be zero", "repeat_rate");
  return CoroutineHandler::Start(Delay(repeat_rate, realtime), std::move(callback), !undestroyable,
                                 true);
}

}  // namespace Kelto
