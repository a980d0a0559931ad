/*
 * Zeroes the shared clocks for a new Engine and restores the default scale and step.
 */
#include "platform/loop/time.h"

namespace platform {

void Time::Reset() {
  time_ = unscaled_time_ = fixed_time_ = 0;
  delta_ = unscaled_delta_ = 0;
  time_scale_ = 1;
  fixed_delta_ = 0.02f;
  frame_count_ = 0;
  in_fixed_ = false;
}

}  // namespace platform
