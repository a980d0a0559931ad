// The next-frame call queue: callbacks queued from anywhere, also from other
// threads, run on the main thread at the agent's next per-frame update.
//
// - A call queued before the agent's update of this frame runs in it; else
//   in the next frame's. Calls queued while the queue is running wait for the
//   following update (they land in `queue`, the running ones are in `buffer`).
// - A failing callback is logged (prefix "NextFrameCall"); the others run.
// - Idle cost per frame: one atomic read of `pending`. Both lists keep their
//   storage, so nothing is allocated per frame once they have grown.
//
// Threads: `queue` is guarded by `queue_lock`; `pending` is set after the
// append, inside the lock, and read without it by the main thread. `buffer`
// is main-thread only. The agent is ensured only by calls made on the main
// thread (creating a component elsewhere would race the scene); the start-up
// calls create it, so queueing from other threads works from then on.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "core/action.h"
#include "core/agent_object.h"

namespace Kelto {

class NextFrameCall : public AgentObject<NextFrameCall> {
 public:
  // Queues the call (the same call may be queued several times). An empty
  // call is refused with the error "NextFrameCall Please remove call to
  // empty Action".
  static void Add(Action action);
  // Queues the call unless an equal one is already queued.
  static void AddOneTimeCall(Action action);
  static bool Contains(const Action& action);
  // One preferences save at the next update, however many are asked for.
  static void SavePrefs();
  // The save call SavePrefs queues (to test for it with Contains).
  static const Action& savePrefsAction();

  // Drops queued calls (fresh runs in tests).
  static void Clear();
  static bool isPending() { return pending.load(std::memory_order_acquire); }

  // Editor-only logging of queued calls; never set at run time.
  static inline bool debugMode = false;

  void Update() override;

 protected:
  void OnAgentAwake() override;
  void OnAgentDestroy() override;

 private:
  static void Enqueue(Action action, bool one_time);
  static bool ContainsLocked(const Action& action);

  static inline std::mutex queue_lock;
  static inline std::vector<Action> queue = [] {
    std::vector<Action> v;
    v.reserve(8);
    return v;
  }();
  static inline std::vector<Action> buffer = [] {
    std::vector<Action> v;
    v.reserve(8);
    return v;
  }();
  static inline std::atomic<bool> pending{false};
  // Static initialisation runs on the process's main thread.
  static inline const std::thread::id main_thread = std::this_thread::get_id();
};

}  // namespace Kelto
