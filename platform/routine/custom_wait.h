// Wait objects polled once per frame.
#pragma once

#include <functional>
#include <utility>

#include "platform/routine/enumerator.h"
#include "platform/routine/wait.h"

namespace platform {

// A condition a routine waits on: yielded, it is a nested enumerator whose
// every step asks `keepWaiting` (first at once, then once per frame in the
// routines phase). Reset restarts the wait; the default does nothing, which is
// right for stateless conditions; timed waits override it.
class CustomWait : public IEnumerator {
 public:
  virtual bool keepWaiting() = 0;

  bool MoveNext() final { return keepWaiting(); }
  const Wait& Current() const final;
  void Reset() override {}
};

// Waits until the predicate is true.
class WaitUntil : public CustomWait {
 public:
  explicit WaitUntil(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
  bool keepWaiting() override { return !predicate_(); }

 private:
  std::function<bool()> predicate_;
};

// Waits while the predicate is true.
class WaitWhile : public CustomWait {
 public:
  explicit WaitWhile(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
  bool keepWaiting() override { return predicate_(); }

 private:
  std::function<bool()> predicate_;
};

}  // namespace platform
