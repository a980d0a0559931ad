// Frame routines: resumable procedures that run one step per wake-up inside
// the frame loop.
//
// A routine is an `IEnumerator` (written by hand or as a C++20 coroutine,
// `Routine`) started on an owner component. Each step ends by naming a `Wait`
// (next frame, end of frame, scaled or real seconds, a nested routine or a
// running one, a `CustomWait`, an async operation). The scheduler resumes
// routines in the engine's Routines phase (after the updates) and, for
// end-of-frame waits, in the EndOfFrame phase (after the late updates).
//
//   RoutineScheduler scheduler;  // after the Engine; one live instance
//   RoutineHandle h = scheduler.Start(component, Blink(sprite));
//   scheduler.Stop(h);
//
// Rules:
// - Start runs the first step at once, inside the call.
// - A routine ends when its body finishes, throws (the exception is logged
//   as "Routine" and only that routine ends, nested ones with it), is
//   stopped, or its owner's object is deactivated or destroyed. Disabling
//   only the owner component does not stop it. Deactivation is seen at once;
//   a destroyed owner component (its object staying active) is dropped at its
//   routine's next wake, or when queried. Deactivation is heard through a
//   small `RoutineOwnerTracker` component the first routine adds to its
//   owner's object; it shows in that object's component list.
// - A routine cannot start on an object inactive in the hierarchy: the call
//   logs an error and returns an empty handle.
// - Order: routines waking in the same phase run in start order; a resumed
//   outer routine runs right after the routine it waited for.
// - Cost: routines asleep on time sit in two timer heaps (scaled, real) and
//   cost nothing per frame; next-frame, custom and async waits are one list.
//   Stopped routines leave stale heap entries that are skipped when popped
//   and compacted when they outnumber the live ones.
// - Handles are generational: operations on a stale handle do nothing.
//
// Depends on the engine (frame phases, Time) and the object layer (Ref,
// activity flags). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/loop/engine.h"
#include "platform/object/component.h"
#include "platform/routine/custom_wait.h"
#include "platform/routine/enumerator.h"
#include "platform/routine/routine.h"
#include "platform/routine/routine_handle.h"
#include "platform/routine/wait.h"

namespace platform {

class RoutineOwnerTracker;

class RoutineScheduler {
 public:
  RoutineScheduler();
  // Drops every routine (their enumerators are destroyed, nothing is resumed).
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  static RoutineScheduler& Get();
  static RoutineScheduler* Current() { return current_; }

  // Starts `routine` on `owner` and runs its first step. Empty handle when the
  // routine is null, finishes in its first step, or the owner's object is
  // inactive.
  RoutineHandle Start(Component& owner, std::unique_ptr<IEnumerator> routine);
  RoutineHandle Start(Component& owner, Routine routine);

  // Stops the routine (and what it runs nested). A routine may stop itself: its
  // current step completes, nothing after it runs. Stale handles are ignored.
  void Stop(RoutineHandle handle);
  // Stops every routine started on `owner`.
  void StopAll(Component& owner);
  bool IsRunning(RoutineHandle handle);
  // Routines running (checks every owner: O(routines)).
  int runningCount();

 private:
  friend class RoutineOwnerTracker;
  static constexpr uint32_t kNone = UINT32_MAX;

  enum class State : uint8_t {
    Free,
    Stepping,
    NextFrame,
    EndOfFrame,
    Timer,
    TimerRealtime,
    Handle,
    Async
  };
  struct Ready {
    uint64_t order;
    uint32_t slot, token;
  };
  struct Task {
    uint32_t generation = 0;
    // Bumped at every schedule and at the end: a queue entry is current only
    // while its token matches.
    uint32_t token = 0;
    State state = State::Free;
    bool stop_requested = false;  // stopped while stepping; ends after the step
    uint64_t order = 0;           // start order
    Ref<Component> owner;
    Ref<Component> tracker;  // the owner object's RoutineOwnerTracker
    uint32_t owner_prev = kNone, owner_next = kNone;
    // The routine and the enumerators it waits on, innermost last.
    std::vector<std::shared_ptr<IEnumerator>> stack;
    std::shared_ptr<AsyncOperation> operation;
    std::vector<Ready> waiters;  // routines waiting on this one's handle
    uint32_t next_free = kNone;
  };
  struct FrameEntry {
    uint32_t slot, token;
    int64_t frame;  // due at the routines phase of a later frame
  };
  struct TimerEntry {
    double wake;
    uint64_t seq;
    uint32_t slot, token;
  };

  RoutineHandle Launch(Component& owner, std::shared_ptr<IEnumerator> routine);
  void RunRoutines();
  void RunEndOfFrame();
  // Checks the owner and the wait, then steps.
  void Resume(uint32_t slot);
  // Steps until the routine waits or ends.
  void Advance(uint32_t slot);
  // Queues the routine for what `wait` names; false when it is satisfied now.
  bool Schedule(uint32_t slot, const Wait& wait);
  void PushFrame(uint32_t slot, int64_t frame);
  void PushTimer(std::vector<TimerEntry>& heap, uint32_t slot, double wake);
  void PopDue(std::vector<TimerEntry>& heap, double now, uint32_t& stale);
  void Compact(std::vector<TimerEntry>& heap, uint32_t& stale);
  // Ends the routine; waiters resume right after when it `completed`, else at
  // the next routines phase.
  void End(uint32_t slot, bool completed);
  void RequestStop(uint32_t slot);
  void StopObject(RoutineOwnerTracker& tracker);
  bool OwnerLive(const Task& t) const;
  bool Live(RoutineHandle handle) const;
  void Unlink(uint32_t slot);

  static inline RoutineScheduler* current_ = nullptr;
  static inline uint64_t next_instance_ = 1;
  static inline uint32_t next_generation_ = 1;

  uint64_t instance_;
  Engine::HandlerId routines_handler_ = 0;
  Engine::HandlerId end_of_frame_handler_ = 0;
  std::vector<Task> tasks_;
  uint32_t free_ = kNone;
  uint64_t next_order_ = 1;
  uint64_t next_timer_seq_ = 1;
  std::vector<FrameEntry> frame_list_;
  std::vector<Ready> end_of_frame_;
  std::vector<Ready> end_of_frame_running_;
  std::vector<TimerEntry> scaled_heap_;
  std::vector<TimerEntry> real_heap_;
  uint32_t stale_scaled_ = 0;
  uint32_t stale_real_ = 0;
  std::vector<Ready> ready_;
  bool shutting_down_ = false;
};

}  // namespace platform
