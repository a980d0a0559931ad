// SafeEvent: the framework's event, whose invocation survives failing
// subscribers.
//
//   SafeEvent<void(int)> changed;
//   changed += Bind<void(int)>(this, &Panel::OnChanged);  // twice adds once
//   changed.Invoke(3);
//
// - `+=` appends a callback unless an equal one (same target and method, or a
//   copy of the same lambda) is already there; an empty callback is ignored.
// - `-=` removes the first equal entry.
// - Invoke walks the list in order. An entry without a callback (empty, or
//   its bound object destroyed) is removed. A callback that throws is logged
//   (prefix "SafeEvent") and removed; the rest still run. Callbacks added
//   during an invocation are reached in the same pass (they go to the end).
// - InvokeAndClear swaps in a fresh list first: callbacks subscribed during it
//   belong to the new list and are not called in this pass.
//
// Careful: removing entries while an invocation walks the list only marks
// them; they are erased when the outermost invocation ends, so a callback may
// unsubscribe itself or any other without invalidating the walk (such entries
// are not called afterwards).
//
// Only callback types are accepted: `SafeEvent<void(Args...)>` or
// `SafeEvent<Delegate<void(Args...)>>`; anything else fails to compile with
// "Supported Delegate types only.". Main thread only.
#pragma once

#include <cstddef>
#include <exception>
#include <list>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/log/log.h"
#include "platform/object/delegate.h"

namespace Kelto {

namespace safe_event_detail {
// Logs a subscriber's failure (see safe_event.cpp).
void LogFailure(std::exception_ptr error, bool removing);
template <class>
inline constexpr bool kAlwaysFalse = false;
}  // namespace safe_event_detail

template <class T>
class SafeEvent {
  static_assert(safe_event_detail::kAlwaysFalse<T>, "Supported Delegate types only.");
};

template <class... Args>
class SafeEvent<platform::Delegate<void(Args...)>> : public SafeEvent<void(Args...)> {};

template <class... Args>
class SafeEvent<void(Args...)> {
 public:
  using Callback = platform::Delegate<void(Args...)>;

  SafeEvent() = default;
  // Conversion from a single callback.
  SafeEvent(Callback callback) { Add(std::move(callback)); }  // NOLINT
  SafeEvent(const SafeEvent& o) : invocationList(o.LiveCopy()) {}
  SafeEvent& operator=(const SafeEvent& o) {
    if (this != &o) {
      auto copy = o.LiveCopy();
      Replace(std::move(copy));
    }
    return *this;
  }

  SafeEvent& Add(Callback callback) {
    if (!callback || Find(callback) != invocationList.end()) return *this;
    invocationList.push_back(std::move(callback));
    return *this;
  }
  SafeEvent& Remove(const Callback& callback) {
    auto it = Find(callback);
    if (it == invocationList.end()) return *this;
    if (depth_ > 0) {
      *it = Callback();  // erased when the walk ends
      dirty_ = true;
    } else {
      invocationList.erase(it);
    }
    return *this;
  }
  SafeEvent& operator+=(Callback callback) { return Add(std::move(callback)); }
  SafeEvent& operator-=(const Callback& callback) { return Remove(callback); }
  bool Contains(const Callback& callback) const {
    for (const auto& c : invocationList)
      if (IsEntry(c) && c == callback) return true;
    return false;
  }

  explicit operator bool() const { return Count() > 0; }

  void Invoke(Args... args) {
    ++depth_;
    for (auto it = invocationList.begin(); it != invocationList.end(); ++it) {
      Callback& c = *it;
      if (!c) {
        c = Callback();
        dirty_ = true;
        continue;
      }
      Callback call = c;  // the entry may be cleared while it runs
      try {
        call(args...);
      } catch (...) {
        safe_event_detail::LogFailure(std::current_exception(), true);
        auto same = Find(call);
        if (same != invocationList.end()) {
          *same = Callback();
          dirty_ = true;
        }
      }
    }
    EndWalk();
  }
  void operator()(Args... args) { Invoke(args...); }

  void InvokeAndClear(Args... args) {
    if (Count() == 0) return;
    std::list<Callback> old;
    if (depth_ > 0) {
      // An outer Invoke is walking the list's nodes: keep them, only mark.
      old = LiveCopy();
      for (auto& c : invocationList) c = Callback();
      dirty_ = true;
    } else {
      old.swap(invocationList);
    }
    for (auto& c : old) {
      if (!c) continue;
      try {
        c(args...);
      } catch (...) {
        safe_event_detail::LogFailure(std::current_exception(), false);
      }
    }
    old.clear();
  }

  void Clear() {
    if (depth_ > 0) {
      for (auto& c : invocationList) c = Callback();
      dirty_ = true;
    } else {
      invocationList.clear();
    }
  }
  // Live entries (entries marked for removal are not counted).
  size_t Count() const {
    size_t n = 0;
    for (const auto& c : invocationList)
      if (c) ++n;
    return n;
  }
  std::list<Callback> CopyToList() const { return LiveCopy(); }
  std::vector<Callback> GetInvocationList() const {
    auto l = LiveCopy();
    return {l.begin(), l.end()};
  }

  // The list itself; entries may be empty while an invocation runs.
  std::list<Callback> invocationList;

 private:
  typename std::list<Callback>::iterator Find(const Callback& callback) {
    for (auto it = invocationList.begin(); it != invocationList.end(); ++it) {
      if (IsEntry(*it) && *it == callback) return it;
    }
    return invocationList.end();
  }
  // A marked (removed) entry is a default delegate; never equal to a live one.
  static bool IsEntry(const Callback& c) { return c.IsMethod() || c.target() != nullptr; }
  std::list<Callback> LiveCopy() const {
    std::list<Callback> out;
    for (const auto& c : invocationList)
      if (c) out.push_back(c);
    return out;
  }
  void Replace(std::list<Callback> list) {
    if (depth_ > 0) {
      for (auto& c : invocationList) c = Callback();
      dirty_ = true;
      invocationList.splice(invocationList.end(), list);
    } else {
      invocationList = std::move(list);
    }
  }
  void EndWalk() {
    if (--depth_ == 0 && dirty_) {
      dirty_ = false;
      invocationList.remove_if([](const Callback& c) { return !c; });
    }
  }

  int depth_ = 0;
  bool dirty_ = false;
};

}  // namespace Kelto
