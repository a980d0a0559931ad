/*
 * Owns the root objects of one scene: lookups hand out borrowed pointers, and teardown destroys
 * the roots one by one.
 */
#include "platform/scene/scene.h"

#include "platform/object/game_object.h"

namespace platform {

Scene::Scene(std::string name, int build_index, bool persistent)
    : build_index_(build_index), persistent_(persistent) {
  name_ = std::move(name);
}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (const auto& r : roots_) out.push_back(r.get());
  return out;
}

GameObject* Scene::FindRoot(const std::string& name) const {
  for (const auto& r : roots_) {
    if (r->name() == name) return r.get();
  }
  return nullptr;
}

// Reads the front afresh each time, because hooks run by one destroy may remove other roots too.
void Scene::DestroyAllObjects() {
  // Each DestroyImmediate removes its root from the list.
  while (!roots_.empty()) DestroyImmediate(roots_.front().get());
}

}  // namespace platform
