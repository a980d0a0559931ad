// Identity and weak handles for everything that lives in a scene.
//
// Every `Object` takes a slot in one process-wide handle table when it is
// constructed; destroying it bumps the slot's generation. A `Ref<T>` keeps the
// slot, the generation it saw and a typed pointer, so it reads as empty the
// moment its object is gone, never as a dangling pointer. Views, events, tweens
// and routines keep Refs; only owners hold objects.
//
// The table is touched only on the main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

class Object;

class HandleTable {
 public:
  static bool Alive(uint32_t slot, uint32_t generation) {
    return slot != 0 && slot < generations_.size() && generations_[slot] == generation;
  }
  static Object* Lookup(uint32_t slot, uint32_t generation) {
    return Alive(slot, generation) ? objects_[slot] : nullptr;
  }
  // Objects currently alive (for leak checks in tests).
  static size_t LiveCount() { return objects_.size() - 1 - free_.size(); }

 private:
  friend class Object;
  static uint32_t Acquire(Object* object, uint32_t* generation);
  static void Release(uint32_t slot);

  static inline std::vector<uint32_t> generations_{0};
  static inline std::vector<Object*> objects_{nullptr};
  static inline std::vector<uint32_t> free_;
};

// Base of scene objects and components: a name and a handle slot.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void name(std::string value) { name_ = std::move(value); }

  uint32_t handle_slot() const { return slot_; }
  uint32_t handle_generation() const { return generation_; }

 protected:
  std::string name_;

 private:
  uint32_t slot_;
  uint32_t generation_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}   // NOLINT: an empty handle converts from nullptr
  Ref(T* p) { Bind(p); }   // NOLINT: handles are taken implicitly from live objects
  Ref(T& p) { Bind(&p); }  // NOLINT
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(
      const Ref<U>& other)  // NOLINT: derived-to-base like pointers
      : ptr_(other.ptr_), slot_(other.slot_), generation_(other.generation_) {}

  T* get() const { return HandleTable::Alive(slot_, generation_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return HandleTable::Alive(slot_, generation_); }

  // Identity comparison: two handles are equal when they were taken from the
  // same object (also once it is gone).
  template <class U>
  bool operator==(const Ref<U>& o) const {
    return slot_ == o.slot_ && generation_ == o.generation_;
  }
  bool operator==(std::nullptr_t) const { return !*this; }
  bool operator==(const T* p) const { return get() == p; }

  // Checked downcast: empty when the object is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }
  void Reset() { *this = Ref(); }
  uint64_t Key() const { return (uint64_t(slot_) << 32) | generation_; }

 private:
  template <class U>
  friend class Ref;

  void Bind(T* p) {
    if (!p) return;
    const Object* o;
    if constexpr (std::is_base_of_v<Object, T>) {
      o = p;
    } else {
      o = dynamic_cast<const Object*>(p);  // interfaces implemented by components
    }
    if (!o) return;
    ptr_ = p;
    slot_ = o->handle_slot();
    generation_ = o->handle_generation();
  }

  T* ptr_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace platform

template <class T>
struct std::hash<platform::Ref<T>> {
  size_t operator()(const platform::Ref<T>& r) const noexcept {
    return std::hash<uint64_t>{}(r.Key());
  }
};
