/*
 * Starts routines on a persistent or a scene-bound runner and keeps track of them so they can be
 * stopped. The Start overloads turn their input into an enumerator and meet in Launch, which picks
 * the runner, hands ownership to the scheduler and records the handle under the enumerator's
 * address. Stopping by enumerator looks that address up and then stops by handle.
 */
#include "core/coroutine_handler.h"

#include "core/utils.h"
#include "platform/loop/time.h"
#include "platform/routine/routine_scheduler.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace Kelto {

void SceneCoroutineRunner::OnDestroy() {
  // SceneRunner may already have replaced a runner whose object was being destroyed; the
  // comparison keeps the old one from clearing the new one's slot.
  if (CoroutineHandler::ForThisScene.get() == this) CoroutineHandler::ForThisScene.Reset();
}

CoroutineHandler::WaitRealtime::WaitRealtime(float d)
    : delay(d), waitTime(platform::Time::unscaledTime() + d) {}

bool CoroutineHandler::WaitRealtime::keepWaiting() {
  return platform::Time::unscaledTime() < waitTime;
}

void CoroutineHandler::WaitRealtime::Reset() {
  waitTime = platform::Time::unscaledTime() + delay;
}

CoroutineHandler::Wait::Wait(platform::Wait i, Action c, bool r)
    : instruction(std::move(i)), callback(std::move(c)), repeating(r) {}

bool CoroutineHandler::Wait::MoveNext() {
  // The first step just hands out the instruction. The scheduler steps again once the wait is
  // over, and from then on each step runs the callback.
  if (!callAction) {
    callAction = true;
    current_ = instruction;
    return true;
  }
  try {
    callback();
  } catch (const std::exception& e) {
    Utils::LogException(e, "CoroutineHandler");
  } catch (...) {
    Utils::LogException(std::current_exception(), "CoroutineHandler");
  }
  if (!repeating) return false;
  // A nested WaitRealtime has passed its deadline by now; without the reset the next wait would
  // end at once and the delay would be lost.
  if (const auto& nested = instruction.nested()) {
    try {
      nested->Reset();
    } catch (...) {
      // Not resettable: waited on again as it is.
    }
  }
  current_ = instruction;
  return true;
}

platform::Component& CoroutineHandler::PersistentRunner() {
  CheckAgent();
  // Relies on `agent` being set by the time CheckAgent returns.
  return *agent;
}

platform::Component& CoroutineHandler::SceneRunner() {
  // The Ref can still be set while its object is being destroyed, so that state is tested too; a
  // routine started there would end with the object.
  if (!ForThisScene || ForThisScene->gameObject().destroying()) {
    platform::SceneManager& scenes = platform::SceneManager::Get();
    platform::Scene& scene =
        scenes.activeScene() ? *scenes.activeScene() : scenes.sceneForNewObjects();
    platform::GameObject& object =
        platform::GameObject::Create("CoroutineHandler.ForThisScene", scene);
    ForThisScene = object.AddComponent<SceneCoroutineRunner>();
  }
  return *ForThisScene;
}

platform::RoutineHandle CoroutineHandler::Launch(std::unique_ptr<platform::IEnumerator> routine,
                                                 bool bindOnScene) {
  if (!routine) return {};
  platform::Component& owner = bindOnScene ? SceneRunner() : PersistentRunner();
  // The address is taken before the move, which leaves `routine` null. It serves as a map key and
  // is not dereferenced here.
  const platform::IEnumerator* key = routine.get();
  platform::RoutineScheduler& scheduler = platform::RoutineScheduler::Get();
  platform::RoutineHandle handle = scheduler.Start(owner, std::move(routine));
  if (handle) {
    // Ended runs are dropped from 64 entries on. This is no cap: if all are still running, the map
    // keeps growing and each further launch scans it.
    if (runs_.size() >= 64) {
      std::erase_if(runs_, [&](const auto& entry) { return !scheduler.IsRunning(entry.second); });
    }
    // Recorded after Start returns, so a Stop by enumerator made during the routine's first step
    // does not find this run. Assignment replaces an old entry left under a reused address.
    runs_[key] = handle;
  }
  return handle;
}

platform::RoutineHandle CoroutineHandler::Start(std::unique_ptr<platform::IEnumerator> routine,
                                                bool bindOnScene) {
  return Launch(std::move(routine), bindOnScene);
}

platform::RoutineHandle CoroutineHandler::Start(platform::Routine routine, bool bindOnScene) {
  return Launch(std::make_unique<platform::Routine>(std::move(routine)), bindOnScene);
}

platform::RoutineHandle CoroutineHandler::Start(platform::Wait instruction, Action callback,
                                                bool bindOnScene, bool repeating) {
  return Launch(InstructionCallback(std::move(instruction), std::move(callback), repeating),
                bindOnScene);
}

std::unique_ptr<CoroutineHandler::Wait> CoroutineHandler::InstructionCallback(
    platform::Wait instruction, Action callback, bool repeating) {
  return std::make_unique<Wait>(std::move(instruction), std::move(callback), repeating);
}

void CoroutineHandler::Stop(platform::RoutineHandle handle) {
  if (!handle) return;
  if (platform::RoutineScheduler* scheduler = platform::RoutineScheduler::Current())
    scheduler->Stop(handle);
}

void CoroutineHandler::Stop(const platform::IEnumerator* routine) {
  if (!routine) return;
  auto it = runs_.find(routine);
  if (it == runs_.end()) return;
  // Copied before the erase, which invalidates the iterator.
  const platform::RoutineHandle handle = it->second;
  runs_.erase(it);
  Stop(handle);
}

void CoroutineHandler::StopAllOnScene() {
  // Tests the slot instead of calling SceneRunner, which would create a runner just to stop
  // nothing.
  if (!ForThisScene) return;
  if (platform::RoutineScheduler* scheduler = platform::RoutineScheduler::Current())
    scheduler->StopAll(*ForThisScene);
}

bool CoroutineHandler::IsRunning(platform::RoutineHandle handle) {
  platform::RoutineScheduler* scheduler = platform::RoutineScheduler::Current();
  return handle && scheduler && scheduler->IsRunning(handle);
}

}  // namespace Kelto
