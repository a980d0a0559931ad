/*
 * Gives all polled waits one shared next-frame Wait between checks.
 */
#include "platform/routine/custom_wait.h"

namespace platform {

const Wait& CustomWait::Current() const {
  static const Wait next_frame;
  return next_frame;
}

}  // namespace platform
