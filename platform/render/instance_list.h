// Creation-ordered list of every live instance of a component type.
//
// Cameras, sprite renderers and colliders enter their list in their
// constructor and leave it in their destructor, so queries ("the main
// camera", "the colliders under the finger", the draw list) need no scene
// walk and do not depend on derived classes calling base hooks. Whether an
// entry takes part is decided at query time from `isActiveAndEnabled()`.
// Each entry carries a sequence number that orders ties by creation.
//
// Careful: a query that calls out (hooks, callbacks) must work on a copy or
// on `Ref`s, since those calls may create or destroy instances.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

template <class T>
class InstanceList {
 public:
  static void Add(T* item) { items_.push_back(item); }
  static void Remove(T* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it != items_.end()) items_.erase(it);
  }
  static const std::vector<T*>& all() { return items_; }
  static uint64_t NextSequence() { return ++sequence_; }

 private:
  static inline std::vector<T*> items_;
  static inline uint64_t sequence_ = 0;
};

}  // namespace platform
