// Delayed and repeating calls on the framework's runners.
//
// `undestroyable` calls run on the persistent runner, the others on the
// scene-bound one (they die with the scene). A handle stops its call.
// Argument errors (missing callback, a repeat rate not above 0) reach the
// caller as ArgumentError.
#pragma once

#include "core/action.h"
#include "platform/routine/routine_handle.h"

namespace Kelto {

class DelayedCallHandler {
 public:
  // After `t` seconds of real (unscaled) time.
  static platform::RoutineHandle DelayedCall(Action callback, float t, bool undestroyable = true);
  // After `t` seconds of scaled game time.
  static platform::RoutineHandle DelayedCallScaled(Action callback, float t,
                                                   bool undestroyable = true);
  static void StopDelayedCall(platform::RoutineHandle call);

  // `any` is the receiver the call is made on; it changes nothing. A `time`
  // below this frame's delta queues the call for the next frame and returns
  // an empty handle.
  static platform::RoutineHandle Invoke(const void* any, Action callback, float time,
                                        bool realtime = false, bool undestroyable = false);
  static platform::RoutineHandle InvokeRepeating(const void* any, Action callback,
                                                 float repeat_rate, bool realtime = false,
                                                 bool undestroyable = false);
};

}  // namespace Kelto
