/*
 * Keeps started components in one list per phase and runs their hooks from there. A component that
 * goes live before it has started waits in the start queue; RunStarts calls Start and passes it
 * through OnLive again, which now lists it. Components remember their index in each list, so
 * removal is direct but leaves a null until that phase next finishes. Destroys wait as weak
 * handles for FlushDestroys.
 */
#include "platform/object/component_loop.h"

#include <algorithm>
#include <exception>

#include "platform/log/log.h"
#include "platform/object/game_object.h"

namespace platform {
void ComponentLoop::OnLive(Component& c) {
  if (!c.started_) {
    if (!c.start_pending_) {
      c.start_pending_ = true;
      start_queue_.emplace_back(&c);
    }
    // Not listed yet: RunStarts calls OnLive again after Start, so no phase hook can come before
    // it.
    return;
  }
  for (int p = 0; p < Component::kPhaseCount; ++p) {
    if (c.wants_ & (1u << p)) Insert(c, p);
  }
}

void ComponentLoop::OnDead(Component& c) {
  for (int p = 0; p < Component::kPhaseCount; ++p) Remove(c, p);
}

void ComponentLoop::Insert(Component& c, int phase) {
  if (c.loop_index_[phase] >= 0) return;
  c.loop_index_[phase] = static_cast<int32_t>(lists_[phase].size());
  lists_[phase].push_back(&c);
}

void ComponentLoop::Remove(Component& c, int phase) {
  int32_t i = c.loop_index_[phase];
  if (i < 0) return;
  // Erasing here would shift later entries, which breaks their stored indices and makes a running
  // RunPhase skip one.
  lists_[phase][i] = nullptr;
  c.loop_index_[phase] = -1;
  ++holes_[phase];
}

void ComponentLoop::RunStarts() {
  // Starts may make more components live; those are started in this pass too.
  while (!start_queue_.empty()) {
    starting_.swap(start_queue_);
    for (auto& ref : starting_) {
      Component* c = ref.get();
      if (!c) continue;
      // Cleared before the live check, so a component disabled before its Start can queue again
      // when next enabled.
      c->start_pending_ = false;
      if (!c->live_ || c->started_) continue;
      c->started_ = true;
      Guarded("Start", [c] { c->Start(); });
      if (ref && c->live_) OnLive(*c);
    }
    starting_.clear();
  }
}

void ComponentLoop::RunPhase(Phase which) {
  const int phase = static_cast<int>(which);
  auto& list = lists_[phase];
  iterating_ = phase;
  // Entries appended by hooks lie beyond this count and wait for the next run.
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (!c) continue;
    Guarded(phase == 0   ? "FixedUpdate"
            : phase == 1 ? "Update"
                         : "LateUpdate",
            [c, which] {
              switch (which) {
                case Phase::Fixed:
                  c->FixedUpdate();
                  break;
                case Phase::Update:
                  c->Update();
                  break;
                case Phase::Late:
                  c->LateUpdate();
                  break;
              }
            });
    // The slot is cleared if the hook destroyed or disabled the component.
    if (list[i] == c && !(c->wants_ & (1u << phase))) Remove(*c, phase);
  }
  iterating_ = -1;
  if (holes_[phase] > 0) {
    std::erase(list, nullptr);
    // Erasing moved the survivors: [A, null, B] becomes [A, B], so the index of B changes from 2
    // to 1.
    for (size_t i = 0; i < list.size(); ++i) list[i]->loop_index_[phase] = static_cast<int32_t>(i);
    holes_[phase] = 0;
  }
}

size_t ComponentLoop::ListedCount(Phase phase) const {
  const auto& list = lists_[static_cast<int>(phase)];
  return list.size() - holes_[static_cast<int>(phase)];
}

void ComponentLoop::QueueDestroy(Object& object) {
  destroy_queue_.emplace_back(&object);
}

void ComponentLoop::FlushDestroys() {
  // OnDestroy hooks may queue more destroys; they are handled in this flush.
  while (!destroy_queue_.empty()) {
    // The swap lets hooks append to the queue without disturbing the loop below.
    destroying_.swap(destroy_queue_);
    for (auto& ref : destroying_) {
      if (Object* o = ref.get()) DestroyImmediate(o);
    }
    destroying_.clear();
  }
}

}  // namespace platform
