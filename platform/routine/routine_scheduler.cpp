/*
 * Steps routines in the Routines and EndOfFrame phases and parks them between steps according to
 * their wait. Launch takes a slot and runs the first step at once. Advance steps the innermost
 * enumerator until Schedule parks the slot or the routine ends; the phase handlers collect due
 * entries and pass them to Resume, which leads back to Advance. Stopping a routine does not search
 * for its parked entry: the entry carries the slot's token, and a changed token makes it stale.
 * End frees the slot and wakes the routines waiting on it.
 */
#include "platform/routine/routine_scheduler.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/log/log.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene_manager.h"

namespace platform {

// Sits on every object that owns routines and hears its deactivation (and
// its destruction, which deactivates first), so that those routines stop at
// once, without any per-frame check. It keeps the head of the object's list
// of routines; the list is only meaningful to the scheduler instance that
// built it.
//
// Rejected: checking owners lazily at each wake only. A routine asleep for
// minutes would survive its object being switched off and on again.
class RoutineOwnerTracker final : public Component {
 public:
  // A tracker can outlive the scheduler that filled it, and its head would then index another
  // scheduler's tasks.
  void OnDisable() override {
    RoutineScheduler* s = RoutineScheduler::Current();
    if (s && instance == s->instance_) s->StopObject(*this);
  }

  uint64_t instance = 0;
  uint32_t head = RoutineScheduler::kNone;
};

namespace {

// Accumulated float deltas may land a hair short of an exact wake time.
constexpr double kWakeTolerance = 1e-6;
// Heaps are compacted when stale entries outnumber live ones, past this size.
constexpr uint32_t kCompactMin = 64;

// The standard heap keeps its greatest element in front, so comparing by later wake puts the
// earliest timer there: of 2.0 and 1.0, 1.0 is in front.
bool TimerAfter(const auto& a, const auto& b) {
  return a.wake != b.wake ? a.wake > b.wake : a.seq > b.seq;
}

// order is given at launch, so routines due together resume in the order they were started,
// whatever they waited for.
bool ByOrder(const auto& a, const auto& b) {
  return a.order < b.order;
}

}  // namespace

RoutineScheduler::RoutineScheduler() : instance_(next_instance_++) {
  if (current_) {
    Log::Error("RoutineScheduler: a second scheduler was created while one is live");
    std::abort();
  }
  current_ = this;
  Engine& engine = Engine::Get();
  routines_handler_ = engine.AddHandler(FramePhase::Routines, [this] { RunRoutines(); });
  end_of_frame_handler_ = engine.AddHandler(FramePhase::EndOfFrame, [this] { RunEndOfFrame(); });
}

RoutineScheduler::~RoutineScheduler() {
  // Set first, so that Launch refuses anything a destructor below tries to start.
  shutting_down_ = true;
  if (Engine* engine = Engine::Current()) {
    engine->RemoveHandler(routines_handler_);
    engine->RemoveHandler(end_of_frame_handler_);
  }
  // Enumerator destructors may call back (Stop, IsRunning); they find no
  // routine running. Starts are refused.
  std::vector<std::shared_ptr<IEnumerator>> doomed;
  // All slots are emptied before the first enumerator is destroyed, so a callback finds no task
  // half torn down.
  for (Task& t : tasks_) {
    for (auto& e : t.stack) doomed.push_back(std::move(e));
    t.stack.clear();
    t.state = State::Free;
    t.owner.Reset();
  }
  while (!doomed.empty()) doomed.pop_back();
  // Cleared last, because destructors above may still call Get.
  current_ = nullptr;
}

RoutineScheduler& RoutineScheduler::Get() {
  assert(current_ && "no routine scheduler is live");
  return *current_;
}

RoutineHandle RoutineScheduler::Start(Component& owner, std::unique_ptr<IEnumerator> routine) {
  return Launch(owner, std::shared_ptr<IEnumerator>(std::move(routine)));
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  return Launch(owner, std::make_shared<Routine>(std::move(routine)));
}

RoutineHandle RoutineScheduler::Launch(Component& owner, std::shared_ptr<IEnumerator> routine) {
  if (!routine || shutting_down_) return {};
  GameObject& object = owner.gameObject();
  if (!object.activeInHierarchy()) {
    Log::Error("Routine: not started on '" + object.name() + "': the object is inactive");
    return {};
  }
  auto* tracker = object.GetComponent<RoutineOwnerTracker>();
  if (!tracker) tracker = &object.AddComponent<RoutineOwnerTracker>();
  if (tracker->instance != instance_) {
    tracker->instance = instance_;
    tracker->head = kNone;
  }

  uint32_t slot;
  if (free_ != kNone) {
    slot = free_;
    free_ = tasks_[slot].next_free;
  } else {
    slot = static_cast<uint32_t>(tasks_.size());
    tasks_.emplace_back();
  }
  Task& t = tasks_[slot];
  // The token is not reset: it carries on from the slot's earlier run, so entries left over from
  // that run do not match.
  t.generation = next_generation_++;
  if (next_generation_ == 0) next_generation_ = 1;
  t.state = State::Stepping;
  t.stop_requested = false;
  t.order = next_order_++;
  t.owner = Ref<Component>(owner);
  t.tracker = Ref<Component>(tracker);
  t.stack.push_back(std::move(routine));
  t.next_free = kNone;
  t.owner_prev = kNone;
  t.owner_next = tracker->head;
  if (tracker->head != kNone) tasks_[tracker->head].owner_prev = slot;
  tracker->head = slot;

  const RoutineHandle handle(slot, t.generation);
  // Runs the first step inside this call and may grow tasks_, so t is not used afterwards. A
  // routine that ends in that step yields an empty handle.
  Advance(slot);
  return Live(handle) ? handle : RoutineHandle();
}

bool RoutineScheduler::Live(RoutineHandle handle) const {
  if (!handle || handle.slot_ >= tasks_.size()) return false;
  const Task& t = tasks_[handle.slot_];
  return t.generation == handle.generation_ && t.state != State::Free && !t.stop_requested;
}

bool RoutineScheduler::OwnerLive(const Task& t) const {
  const Component* owner = t.owner.get();
  return owner && owner->gameObject().activeInHierarchy();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (Live(handle)) RequestStop(handle.slot_);
}

void RoutineScheduler::StopAll(Component& owner) {
  auto* tracker = owner.gameObject().GetComponent<RoutineOwnerTracker>();
  if (!tracker || tracker->instance != instance_) return;
  const Ref<Component> key(owner);
  std::vector<uint32_t> slots;
  for (uint32_t s = tracker->head; s != kNone; s = tasks_[s].owner_next) {
    // The list covers all components of the object, so it is filtered by owner.
    if (tasks_[s].owner == key && !tasks_[s].stop_requested) slots.push_back(s);
  }
  for (uint32_t s : slots) RequestStop(s);
}

void RoutineScheduler::StopObject(RoutineOwnerTracker& tracker) {
  // Slots are collected before any is stopped, since End unlinks a routine and resets the
  // owner_next this walk follows.
  std::vector<uint32_t> slots;
  for (uint32_t s = tracker.head; s != kNone; s = tasks_[s].owner_next) {
    if (!tasks_[s].stop_requested) slots.push_back(s);
  }
  for (uint32_t s : slots) RequestStop(s);
}

void RoutineScheduler::RequestStop(uint32_t slot) {
  Task& t = tasks_[slot];
  // Ending one collected routine runs destructors and waiters that may already have ended another.
  if (t.state == State::Free) return;
  if (t.state == State::Stepping) {
    t.stop_requested = true;  // its step is on the stack; Advance ends it
  } else {
    End(slot, false);
  }
}

// Not a pure query: a parked routine whose owner is gone or inactive is ended here. One in
// mid-step is left alone, because ending it would destroy the running enumerator.
bool RoutineScheduler::IsRunning(RoutineHandle handle) {
  if (!Live(handle)) return false;
  Task& t = tasks_[handle.slot_];
  if (t.state != State::Stepping && !OwnerLive(t)) {
    End(handle.slot_, false);
    return false;
  }
  return true;
}

int RoutineScheduler::runningCount() {
  int count = 0;
  // Indexed against the current size, because End can run code that starts routines and grows
  // tasks_.
  for (uint32_t s = 0; s < tasks_.size(); ++s) {
    Task& t = tasks_[s];
    if (t.state == State::Free || t.stop_requested) continue;
    if (t.state != State::Stepping && !OwnerLive(t)) {
      End(s, false);
      continue;
    }
    ++count;
  }
  return count;
}

void RoutineScheduler::RunRoutines() {
  const int64_t frame = Time::frameCount();
  ready_.clear();
  size_t keep = 0;
  for (const FrameEntry& e : frame_list_) {
    const Task& t = tasks_[e.slot];
    if (t.token != e.token) continue;
    // An entry parked in frame 10 becomes ready in frame 11, so a routine yielding each frame
    // steps once per pass.
    if (e.frame < frame) {
      ready_.push_back({t.order, e.slot, e.token});
    } else {
      frame_list_[keep++] = e;
    }
  }
  frame_list_.resize(keep);
  // Timers are collected before any step runs, so one set by a step below waits for a later pass,
  // however short it is.
  PopDue(scaled_heap_, Time::timeAsDouble(), stale_scaled_);
  PopDue(real_heap_, Time::unscaledTimeAsDouble(), stale_real_);
  if (ready_.empty()) return;
  std::sort(ready_.begin(), ready_.end(), ByOrder<Ready, Ready>);
  // Steps may start and stop routines: entries are re-checked by token, and
  // `ready_` is not touched by anything a step can call.
  for (const Ready& r : ready_) {
    if (tasks_[r.slot].token == r.token) Resume(r.slot);
  }
  ready_.clear();
}

void RoutineScheduler::RunEndOfFrame() {
  if (end_of_frame_.empty()) return;
  // Routines that wait for the end of the frame again wait for the next one.
  end_of_frame_running_.swap(end_of_frame_);
  std::sort(end_of_frame_running_.begin(), end_of_frame_running_.end(), ByOrder<Ready, Ready>);
  for (const Ready& r : end_of_frame_running_) {
    if (tasks_[r.slot].token == r.token) Resume(r.slot);
  }
  end_of_frame_running_.clear();
}

// Moves due entries into ready_. With a wake of 1.5 and now at 1.4999995 the limit is 1.5000005,
// so the timer fires in this pass.
void RoutineScheduler::PopDue(std::vector<TimerEntry>& heap, double now, uint32_t& stale) {
  const double limit = now + kWakeTolerance;
  while (!heap.empty() && heap.front().wake <= limit) {
    std::pop_heap(heap.begin(), heap.end(), TimerAfter<TimerEntry, TimerEntry>);
    const TimerEntry e = heap.back();
    heap.pop_back();
    const Task& t = tasks_[e.slot];
    if (t.token == e.token) {
      ready_.push_back({t.order, e.slot, e.token});
    } else if (stale > 0) {
      --stale;
    }
  }
}

void RoutineScheduler::Compact(std::vector<TimerEntry>& heap, uint32_t& stale) {
  // With 64 stale entries a heap of 128 is rebuilt and one of 129 is left alone, which spreads the
  // linear cost over many stops.
  if (stale < kCompactMin || stale * 2 < heap.size()) return;
  std::erase_if(heap, [this](const TimerEntry& e) { return tasks_[e.slot].token != e.token; });
  std::make_heap(heap.begin(), heap.end(), TimerAfter<TimerEntry, TimerEntry>);
  stale = 0;
}

void RoutineScheduler::PushFrame(uint32_t slot, int64_t frame) {
  Task& t = tasks_[slot];
  t.state = State::NextFrame;
  frame_list_.push_back({slot, ++t.token, frame});
}

void RoutineScheduler::PushTimer(std::vector<TimerEntry>& heap, uint32_t slot, double wake) {
  Task& t = tasks_[slot];
  // The state records which heap holds the entry, so that End raises the matching stale count.
  t.state = &heap == &scaled_heap_ ? State::Timer : State::TimerRealtime;
  heap.push_back({wake, next_timer_seq_++, slot, ++t.token});
  std::push_heap(heap.begin(), heap.end(), TimerAfter<TimerEntry, TimerEntry>);
}

void RoutineScheduler::Resume(uint32_t slot) {
  Task& t = tasks_[slot];
  if (!OwnerLive(t)) {
    End(slot, false);
    return;
  }
  if (t.state == State::Async) {
    if (!t.operation->isDone()) {
      PushFrame(slot, Time::frameCount());
      // PushFrame set NextFrame; without Async here the next wake would step the routine before
      // the operation is done.
      t.state = State::Async;
      return;
    }
    t.operation.reset();
  }
  Advance(slot);
}

// Returns true when the slot is parked, false when Advance should step again at once: a nested
// enumerator was pushed, or the awaited routine or operation is already over.
bool RoutineScheduler::Schedule(uint32_t slot, const Wait& wait) {
  switch (wait.kind()) {
    case Wait::Kind::NextFrame:
      PushFrame(slot, Time::frameCount());
      return true;
    case Wait::Kind::EndOfFrame: {
      Task& t = tasks_[slot];
      t.state = State::EndOfFrame;
      end_of_frame_.push_back({t.order, slot, ++t.token});
      return true;
    }
    case Wait::Kind::Seconds:
      if (wait.seconds() <= 0) {
        PushFrame(slot, Time::frameCount());
      } else {
        PushTimer(scaled_heap_, slot, Time::timeAsDouble() + wait.seconds());
      }
      return true;
    case Wait::Kind::SecondsRealtime:
      if (wait.seconds() <= 0) {
        PushFrame(slot, Time::frameCount());
      } else {
        PushTimer(real_heap_, slot, Time::unscaledTimeAsDouble() + wait.seconds());
      }
      return true;
    case Wait::Kind::Nested:
      tasks_[slot].stack.push_back(wait.nested());
      return false;
    case Wait::Kind::Handle: {
      const RoutineHandle target = wait.handle();
      // A routine waiting on itself would never wake; it waits until stopped.
      if (!Live(target)) return false;
      Task& t = tasks_[slot];
      t.state = State::Handle;
      tasks_[target.slot_].waiters.push_back({t.order, slot, ++t.token});
      return true;
    }
    case Wait::Kind::Async:
      if (wait.operation()->isDone()) return false;
      PushFrame(slot, Time::frameCount());
      tasks_[slot].state = State::Async;
      tasks_[slot].operation = wait.operation();
      return true;
  }
  return false;
}

void RoutineScheduler::Advance(uint32_t slot) {
  tasks_[slot].state = State::Stepping;
  // Entries from the last wait turn stale here, so they cannot resume the slot while it is
  // stepping.
  ++tasks_[slot].token;
  for (;;) {
    // Careful: a step may start routines and grow `tasks_`; no Task& lives
    // across it. The enumerator itself stays put (the stack is not destroyed
    // while stepping).
    IEnumerator* top = tasks_[slot].stack.back().get();
    bool more = false;
    if (!Guarded("Routine", [&] { more = top->MoveNext(); })) {
      End(slot, false);
      return;
    }
    Task& t = tasks_[slot];
    // Deactivation during the step arrives as stop_requested through the tracker; the owner test
    // catches a component destroyed on its own.
    if (t.stop_requested || !t.owner) {
      End(slot, false);
      return;
    }
    if (!more) {
      // The outer routine resumes at once. The finished enumerator is
      // released outside the task: its destructor may call back.
      std::shared_ptr<IEnumerator> finished = std::move(t.stack.back());
      t.stack.pop_back();
      // Read before the release: the destructor may start routines and grow tasks_, which would
      // leave t dangling.
      const bool empty = t.stack.empty();
      finished.reset();
      if (empty) {
        End(slot, true);
        return;
      }
      // The destructor may have stopped this routine too; in mid-step that only sets the flag.
      if (tasks_[slot].stop_requested) {
        End(slot, false);
        return;
      }
      continue;
    }
    Wait wait;
    if (!Guarded("Routine", [&] { wait = top->Current(); })) {
      End(slot, false);
      return;
    }
    if (Schedule(slot, wait)) return;
  }
}

void RoutineScheduler::Unlink(uint32_t slot) {
  Task& t = tasks_[slot];
  // The tracker may already be destroyed; the neighbours are still joined then, and only the head
  // update is skipped.
  auto* tracker = static_cast<RoutineOwnerTracker*>(t.tracker.get());
  if (t.owner_prev != kNone) {
    tasks_[t.owner_prev].owner_next = t.owner_next;
  } else if (tracker && tracker->head == slot) {
    tracker->head = t.owner_next;
  }
  if (t.owner_next != kNone) tasks_[t.owner_next].owner_prev = t.owner_prev;
  t.owner_prev = t.owner_next = kNone;
  t.tracker.Reset();
}

void RoutineScheduler::End(uint32_t slot, bool completed) {
  Task& t = tasks_[slot];
  // Only timers are counted: the next pass drops stale frame and end-of-frame entries, while a
  // heap entry could linger until its wake time.
  if (t.state == State::Timer) {
    ++stale_scaled_;
    Compact(scaled_heap_, stale_scaled_);
  } else if (t.state == State::TimerRealtime) {
    ++stale_real_;
    Compact(real_heap_, stale_real_);
  }
  Unlink(slot);
  // What the task owns is moved out and the slot freed before the enumerators are destroyed: a
  // destructor may start a routine that takes this very slot.
  std::vector<std::shared_ptr<IEnumerator>> stack = std::move(t.stack);
  std::vector<Ready> waiters = std::move(t.waiters);
  std::shared_ptr<AsyncOperation> operation = std::move(t.operation);
  t.stack.clear();
  t.waiters.clear();
  t.owner.Reset();
  t.state = State::Free;
  t.stop_requested = false;
  // Also makes a routine's wait on itself stale, so the loop below skips it.
  ++t.token;
  t.generation = 0;
  t.next_free = free_;
  free_ = slot;

  // Innermost first, as they were entered.
  while (!stack.empty()) stack.pop_back();
  std::sort(waiters.begin(), waiters.end(), ByOrder<Ready, Ready>);
  for (const Ready& w : waiters) {
    if (tasks_[w.slot].token != w.token) continue;
    // After completion a waiter goes on inside this call. Otherwise it is queued under the
    // previous frame's number: stopped in frame 10, the entry holds 9, so it can still run in
    // frame 10 if the Routines phase is yet to come.
    if (completed) {
      Resume(w.slot);
    } else {
      PushFrame(w.slot, Time::frameCount() - 1);
    }
  }
}

}  // namespace platform
