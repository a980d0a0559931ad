// The per-frame dispatch of component hooks and the deferred-destroy queue.
//
// Only started, live components sit in the phase lists, in the order they
// became live. Removal during a phase leaves a hole that is compacted after the
// phase; components that become live during a phase join the next frame (after
// their Start). A hook that throws is logged and the loop goes on.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/object/component.h"

namespace platform {

class ComponentLoop {
 public:
  enum class Phase { Fixed, Update, Late };

  // Runs Start for components that became live since the last call.
  void RunStarts();
  void RunPhase(Phase phase);
  void QueueDestroy(Object& object);
  // Destroys everything queued, also what the OnDestroy hooks queue meanwhile.
  void FlushDestroys();
  size_t ListedCount(Phase phase) const;

  // Called by objects when a component's live state changes.
  void OnLive(Component& c);
  void OnDead(Component& c);

 private:
  void Insert(Component& c, int phase);
  void Remove(Component& c, int phase);

  std::vector<Component*> lists_[Component::kPhaseCount];
  size_t holes_[Component::kPhaseCount] = {};
  int iterating_ = -1;
  std::vector<Ref<Component>> start_queue_;
  std::vector<Ref<Component>> starting_;
  std::vector<Ref<Object>> destroy_queue_;
  std::vector<Ref<Object>> destroying_;
};

}  // namespace platform
