// C++20 coroutine routines.
//
//   Routine Blink(SpriteRenderer& sprite) {
//     for (int i = 0; i < 3; ++i) {
//       sprite.enabled(!sprite.enabled());
//       co_yield WaitForSeconds(0.5f);
//     }
//     co_yield FadeOut(sprite);  // runs to completion first
//     co_return;
//   }
//
// A Routine is an IEnumerator: each MoveNext resumes the body up to its next
// `co_yield` (whose operand converts to Wait; `co_yield nullptr` waits one
// frame) or to its end. The body starts suspended: nothing runs until the
// first MoveNext. An exception escaping the body ends it and is rethrown from
// that MoveNext.
//
// Hazards: the coroutine frame copies value parameters but not what reference
// or pointer parameters point at; pass values, or references to objects that
// outlive the routine (its owner component does, for the routine's steps). The
// frame is destroyed when the routine ends or is stopped, possibly later than
// its owner (a routine of a destroyed component is dropped at its next wake);
// destructors of its locals must not touch the owner.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/routine/enumerator.h"
#include "platform/routine/wait.h"

namespace platform {

class Routine final : public IEnumerator {
 public:
  struct promise_type {
    Wait current;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Wait wait) {
      current = std::move(wait);
      return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() override {
    if (handle_) handle_.destroy();
  }

  bool MoveNext() override;
  const Wait& Current() const override;
  // Finished, failed, or empty (moved from).
  bool done() const { return !handle_ || handle_.done(); }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  std::coroutine_handle<promise_type> handle_;
};

}  // namespace platform
