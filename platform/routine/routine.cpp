/*
 * Steps the coroutine body and passes an escaped exception on.
 */
#include "platform/routine/routine.h"

namespace platform {

bool Routine::MoveNext() {
  if (done()) return false;
  handle_.resume();
  if (auto& error = handle_.promise().error) {
    // Clears the stored error first, so it is thrown once.
    std::rethrow_exception(std::exchange(error, nullptr));
  }
  return !handle_.done();
}

const Wait& Routine::Current() const {
  static const Wait next_frame;
  return done() ? next_frame : handle_.promise().current;
}

}  // namespace platform
