/*
 * Keeps each collider in the shared instance list from construction to destruction, which is the
 * list that all() returns.
 */
#include "platform/physics2d/collider2d.h"

#include "platform/render/instance_list.h"

namespace platform {

Collider2D::Collider2D() : sequence_(InstanceList<Collider2D>::NextSequence()) {
  InstanceList<Collider2D>::Add(this);
}

Collider2D::~Collider2D() {
  InstanceList<Collider2D>::Remove(this);
}

const std::vector<Collider2D*>& Collider2D::all() {
  return InstanceList<Collider2D>::all();
}

}  // namespace platform
