// Frame routines on the framework's two runners.
//
// - The persistent runner is the CoroutineHandler agent on the service
//   container: its routines survive scene changes.
// - The scene-bound runner (`ForThisScene`) is a SceneCoroutineRunner on a
//   plain object made in the active scene when first needed; its routines
//   stop when that scene goes, and the next use makes a new runner in the
//   then active scene.
// Routines run on platform::RoutineScheduler (its rules: the first step runs
// inside Start; a routine that throws ends and is logged).
//
// `CoroutineHandler::Wait` waits for an instruction, then calls back (once,
// or forever when repeating); a failing callback is logged with the prefix
// "CoroutineHandler" and the routine goes on. `WaitRealtime` waits for
// unscaled seconds and restarts its delay when reset.
#pragma once

#include <memory>
#include <unordered_map>

#include "core/action.h"
#include "core/agent_object.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/routine/custom_wait.h"
#include "platform/routine/enumerator.h"
#include "platform/routine/routine.h"
#include "platform/routine/routine_handle.h"
#include "platform/routine/wait.h"

namespace Kelto {

// The scene-bound runner component.
class SceneCoroutineRunner : public platform::Component {
 public:
  void OnDestroy() override;
};

class CoroutineHandler : public AgentObject<CoroutineHandler> {
 public:
  // Waits `delay` seconds of unscaled time from construction or Reset.
  class WaitRealtime : public platform::CustomWait {
   public:
    explicit WaitRealtime(float delay);
    bool keepWaiting() override;
    void Reset() override;
    float delay;
    float waitTime;
  };

  // Waits for `instruction`, then calls `callback`; with `repeating` waits
  // and calls again forever. A nested instruction is reset before each
  // repeat (reset errors are ignored).
  class Wait : public platform::IEnumerator {
   public:
    Wait(platform::Wait instruction, Action callback, bool repeating);
    bool MoveNext() override;
    const platform::Wait& Current() const override { return current_; }

    platform::Wait instruction;
    Action callback;
    bool repeating;
    bool callAction = false;

   private:
    platform::Wait current_;
  };

  // The scene-bound runner, or none.
  static inline platform::Ref<SceneCoroutineRunner> ForThisScene;

  static platform::RoutineHandle Start(std::unique_ptr<platform::IEnumerator> routine,
                                       bool bindOnScene = false);
  static platform::RoutineHandle Start(platform::Routine routine, bool bindOnScene = false);
  static platform::RoutineHandle StartOnScene(std::unique_ptr<platform::IEnumerator> routine) {
    return Start(std::move(routine), true);
  }
  static platform::RoutineHandle StartOnScene(platform::Routine routine) {
    return Start(std::move(routine), true);
  }
  static platform::RoutineHandle Start(platform::Wait instruction, Action callback,
                                       bool bindOnScene = true, bool repeating = false);
  static std::unique_ptr<Wait> InstructionCallback(platform::Wait instruction, Action callback,
                                                   bool repeating);

  // Stops the routine on whichever runner runs it; empty or stale is ignored.
  static void Stop(platform::RoutineHandle handle);
  // Stops the run started with this enumerator (as passed to Start).
  static void Stop(const platform::IEnumerator* routine);
  static void StopAllOnScene();

  static bool IsRunning(platform::RoutineHandle handle);
  // The persistent runner (ensured) and the scene-bound one (ensured).
  static platform::Component& PersistentRunner();
  static platform::Component& SceneRunner();

 private:
  static platform::RoutineHandle Launch(std::unique_ptr<platform::IEnumerator> routine,
                                        bool bindOnScene);
  // Enumerator -> its run, for Stop(routine); pruned of ended runs as it grows.
  static inline std::unordered_map<const platform::IEnumerator*, platform::RoutineHandle> runs_;
};

// Extension-style helpers on routine handles.
class CoroutineExtensions {
 public:
  static void Kill(platform::RoutineHandle handle) { CoroutineHandler::Stop(handle); }
  // Calls `complete` once the routine `target` has ended.
  static platform::RoutineHandle OnComplete(platform::RoutineHandle target, Action complete,
                                            bool bindOnScene = true) {
    return CoroutineHandler::Start(platform::Wait(target), std::move(complete), bindOnScene);
  }
};

}  // namespace Kelto
