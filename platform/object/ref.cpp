/*
 * Hands out table slots to objects as they are constructed and takes them back on destruction, so
 * that a handle can tell its own object from a later one in the same slot.
 */
#include "platform/object/ref.h"

namespace platform {

uint32_t HandleTable::Acquire(Object* object, uint32_t* generation) {
  uint32_t slot;
  if (!free_.empty()) {
    // Release already raised the generation: a slot freed at 1 returns at 2.
    slot = free_.back();
    free_.pop_back();
    objects_[slot] = object;
  } else {
    slot = static_cast<uint32_t>(objects_.size());
    objects_.push_back(object);
    generations_.push_back(1);
  }
  *generation = generations_[slot];
  return slot;
}

void HandleTable::Release(uint32_t slot) {
  objects_[slot] = nullptr;
  // Generation 0 is never handed out, so skip it on wrap-around.
  if (++generations_[slot] == 0) generations_[slot] = 1;
  free_.push_back(slot);
}

Object::Object() {
  slot_ = HandleTable::Acquire(this, &generation_);
}

Object::~Object() {
  HandleTable::Release(slot_);
}

}  // namespace platform
