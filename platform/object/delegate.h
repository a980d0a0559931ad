// Callbacks with identity.
//
// Events compare callbacks: subscribing the same target and method twice is
// one subscription, and removing finds "the equal entry". A `Delegate` is a
// small value that either binds a member function to a target (equal to any
// other delegate binding the same method to the same target) or wraps a
// callable (equal only to its own copies). A delegate bound to an `Object`
// keeps a handle to it and reads as empty once the object is destroyed, so an
// event never calls into a dead component.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/object/ref.h"

namespace platform {

template <class Sig>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}  // NOLINT

  // Wraps any callable. Copies share one identity.
  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, Delegate> &&
           !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
           std::is_invocable_r_v<R, F&, Args...>)
      Delegate(F&& f)  // NOLINT: implicit from lambdas, like the engine's callbacks
      : fn_(std::make_shared<std::function<R(Args...)>>(std::forward<F>(f))) {
    target_ = fn_.get();
  }

  // Binds `method` to `target`. When the target is an Object the delegate
  // follows its lifetime.
  template <class T, class M>
  requires std::is_member_function_pointer_v<M>
  static Delegate Bind(T* target, M method) {
    Delegate d;
    d.fn_ = std::make_shared<std::function<R(Args...)>>(
        [target, method](Args... a) -> R { return (target->*method)(std::forward<Args>(a)...); });
    d.target_ = target;
    static_assert(sizeof(M) <= sizeof(d.method_), "member pointer too large");
    std::memcpy(d.method_, &method, sizeof(M));
    d.method_size_ = sizeof(M);
    if constexpr (std::is_base_of_v<Object, T>) {
      d.slot_ = target->handle_slot();
      d.generation_ = target->handle_generation();
      d.tracked_ = true;
    } else if constexpr (std::is_polymorphic_v<T>) {
      if (auto* o = dynamic_cast<const Object*>(target)) {
        d.slot_ = o->handle_slot();
        d.generation_ = o->handle_generation();
        d.tracked_ = true;
      }
    }
    return d;
  }

  // True when there is something to call: a callable, or a bound target that is still alive.
  explicit operator bool() const {
    return fn_ && (!tracked_ || HandleTable::Alive(slot_, generation_));
  }

  // Calls the callback; an empty or dead delegate does nothing and returns R{}.
  R operator()(Args... args) const {
    if (!*this) {
      if constexpr (!std::is_void_v<R>)
        return R{};
      else
        return;
    }
    return (*fn_)(std::forward<Args>(args)...);
  }

  bool operator==(const Delegate& o) const {
    if (target_ != o.target_ || method_size_ != o.method_size_) return false;
    return method_size_ == 0 ? fn_ == o.fn_ : std::memcmp(method_, o.method_, method_size_) == 0;
  }
  bool operator==(std::nullptr_t) const { return !*this; }

  // The bound target (the callable itself for wrapped callables).
  const void* target() const { return target_; }
  bool IsMethod() const { return method_size_ != 0; }

 private:
  std::shared_ptr<std::function<R(Args...)>> fn_;
  const void* target_ = nullptr;
  alignas(void*) unsigned char method_[2 * sizeof(void*)] = {};
  unsigned char method_size_ = 0;
  bool tracked_ = false;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

// Shorthand: `Bind(this, &Widget::OnClick)`.
template <class Sig, class T, class M>
Delegate<Sig> Bind(T* target, M method) {
  return Delegate<Sig>::Bind(target, method);
}

}  // namespace platform
