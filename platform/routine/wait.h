// What a routine waits for between two steps.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/routine/enumerator.h"
#include "platform/routine/routine_handle.h"

namespace platform {

class AsyncOperation;

// Tags a routine yields (all convert to Wait).
struct NextFrame {};
struct WaitForEndOfFrame {};
// Scaled game time: stands still while the time scale is 0. Zero or negative
// seconds resume at the next frame.
struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
};
// Unscaled time, independent of the time scale.
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
};

// A small value; copies share the nested enumerator or operation they hold.
// Careful: one nested enumerator must not be waited on by two routines at
// once (both would step it); yield it again only after it ended (and Reset).
//
// - next frame (default, nullptr, NextFrame): the next frame's routines phase;
// - end of frame: this frame's end-of-frame phase (the next one when yielded
//   during or after it);
// - seconds / real seconds: the first routines phase at which the clock has
//   reached the wake time;
// - a nested enumerator (an IEnumerator by value or pointer, a Routine, a
//   CustomWait): its first step runs at once, in the same step of the outer;
//   the outer resumes right after the nested one's last step, in that frame;
// - a running routine's handle: resumes right after that routine's last step,
//   or at the next routines phase when it is stopped instead; at once when the
//   handle is already stale;
// - an async operation: at once when done, else at the first routines phase
//   where it is done (polled once per frame).
class Wait {
 public:
  enum class Kind : uint8_t {
    NextFrame,
    EndOfFrame,
    Seconds,
    SecondsRealtime,
    Nested,
    Handle,
    Async
  };

  Wait() = default;
  Wait(std::nullptr_t) {}                               // NOLINT: `co_yield nullptr`
  Wait(NextFrame) {}                                    // NOLINT
  Wait(WaitForEndOfFrame) : kind_(Kind::EndOfFrame) {}  // NOLINT
  Wait(WaitForSeconds w) : kind_(Kind::Seconds), seconds_(w.seconds) {}  // NOLINT
  Wait(WaitForSecondsRealtime w)                                         // NOLINT
      : kind_(Kind::SecondsRealtime), seconds_(w.seconds) {}
  Wait(RoutineHandle h) : kind_(Kind::Handle), handle_(h) {}  // NOLINT
  Wait(std::shared_ptr<AsyncOperation> op);                   // NOLINT
  template <class E>
  requires std::derived_from<E, IEnumerator> Wait(std::shared_ptr<E> e)  // NOLINT
      : kind_(e ? Kind::Nested : Kind::NextFrame), nested_(std::move(e)) {}
  template <class E>
  requires std::derived_from<E, IEnumerator> Wait(std::unique_ptr<E> e)  // NOLINT
      : Wait(std::shared_ptr<E>(std::move(e))) {}
  // Takes a routine object by value (rvalues only: `co_yield Other();`).
  template <class E>
  requires(std::derived_from<std::decay_t<E>, IEnumerator> && !std::is_lvalue_reference_v<E>)
      Wait(E&& e)  // NOLINT
      : kind_(Kind::Nested), nested_(std::make_shared<std::decay_t<E>>(std::forward<E>(e))) {}

  Kind kind() const { return kind_; }
  float seconds() const { return seconds_; }
  const std::shared_ptr<IEnumerator>& nested() const { return nested_; }
  RoutineHandle handle() const { return handle_; }
  const std::shared_ptr<AsyncOperation>& operation() const { return operation_; }

 private:
  Kind kind_ = Kind::NextFrame;
  float seconds_ = 0;
  RoutineHandle handle_;
  std::shared_ptr<IEnumerator> nested_;
  std::shared_ptr<AsyncOperation> operation_;
};

}  // namespace platform
