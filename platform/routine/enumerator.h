// The interface every frame routine implements.
#pragma once

namespace platform {

class Wait;

// A resumable procedure stepped by the scheduler. `MoveNext` runs one step
// and returns false when the routine has finished; after a true result,
// `Current` names what to wait for before the next step (it is read once, right
// after the step, and copied).
//
// Reset restarts the routine where that makes sense. The default throws
// std::logic_error("Reset is not supported"): most routines cannot rewind, and
// callers that reset "when resettable" catch and ignore it.
class IEnumerator {
 public:
  virtual ~IEnumerator();
  virtual bool MoveNext() = 0;
  virtual const Wait& Current() const = 0;
  virtual void Reset();
};

}  // namespace platform
