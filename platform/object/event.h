// A plain multicast event: an ordered list of delegates.
//
// Like the engine's own events: adding appends (also a second time), removing
// takes out the last equal entry. Invocation walks a snapshot, so listeners may
// add or remove listeners (the change applies from the next invocation); dead
// bound targets are skipped and dropped. A throwing listener stops the
// invocation and the exception reaches the caller: the framework's `SafeEvent`
// is the type that survives failing subscribers.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/object/delegate.h"

namespace platform {

template <class... Args>
class Event {
 public:
  using Listener = Delegate<void(Args...)>;

  void Add(Listener l) {
    if (l) listeners_.push_back(std::move(l));
  }
  void Remove(const Listener& l) {
    auto it = std::find(listeners_.rbegin(), listeners_.rend(), l);
    if (it != listeners_.rend()) listeners_.erase(std::next(it).base());
  }
  Event& operator+=(Listener l) {
    Add(std::move(l));
    return *this;
  }
  Event& operator-=(const Listener& l) {
    Remove(l);
    return *this;
  }
  void Clear() { listeners_.clear(); }
  size_t Count() const { return listeners_.size(); }
  bool Empty() const { return listeners_.empty(); }
  bool Contains(const Listener& l) const {
    return std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end();
  }

  void Invoke(Args... args) {
    if (listeners_.empty()) return;
    std::vector<Listener> snapshot = listeners_;
    bool dead = false;
    for (const auto& l : snapshot) {
      if (l) {
        l(args...);
      } else {
        dead = true;
      }
    }
    if (dead) std::erase_if(listeners_, [](const Listener& l) { return !l; });
  }
  void operator()(Args... args) { Invoke(args...); }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace platform
