// A weak, generational handle to a running routine.
#pragma once

#include <cstdint>

namespace platform {

// Names one run of a routine. Handles are checked by generation: once the
// routine has ended (finished, stopped, or its owner gone) its handle is stale
// and every operation on it does nothing. An empty handle names nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  explicit operator bool() const { return generation_ != 0; }
  bool operator==(const RoutineHandle&) const = default;

 private:
  friend class RoutineScheduler;
  RoutineHandle(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}

  uint32_t slot_ = 0;
  uint32_t generation_ = 0;  // 0: empty; live runs never have generation 0
};

}  // namespace platform
