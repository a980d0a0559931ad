/*
 * Builds, activates and tears down scene objects. Creation links an object into its parent's
 * children or its scene's roots, and RefreshActive derives its active flag from the object, its
 * parent or the scene. A change passes to the components through UpdateComponent, which runs their
 * hooks and tells the component loop, and then on to the children. Destroy only queues;
 * DestroyImmediate switches the target off by the same route, runs OnDestroy and then frees it by
 * dropping the owning pointer.
 */
#include "platform/object/game_object.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace platform {
namespace {

ComponentLoop& Loop() {
  return Engine::Get().components();
}

[[noreturn]] void Violation(const GameObject& o, const char* what) {
  std::fprintf(stderr, "scene tree invariant broken at '%s': %s\n", o.name().c_str(), what);
  std::abort();
}

}  // namespace

GameObject::GameObject(std::string name, Scene& scene) : scene_(&scene) {
  name_ = std::move(name);
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  transform_->game_object_ = this;
  transform_->wants_ = 0;  // a transform has no per-frame hooks
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Components first (the transform last: it owns the children).
  while (components_.size() > 1) components_.pop_back();
  components_.clear();
}

// Hands ownership to the parent's children or the scene's roots and sets the parent link to match.
// No hook runs here: a new object stays inactive until RefreshActive is called on it.
GameObject& GameObject::Adopt(std::unique_ptr<GameObject> object, Transform* parent) {
  GameObject& o = *object;
  o.transform_->parent_ = parent;
  (parent ? parent->children_ : o.scene_->roots_).push_back(std::move(object));
  return o;
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
  Scene& scene = parent ? parent->gameObject().scene() : SceneManager::Get().sceneForNewObjects();
  GameObject& o =
      Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name), scene)), parent);
  o.RefreshActive();
  return o;
}

GameObject& GameObject::Create(std::string name, Scene& scene) {
  GameObject& o =
      Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name), scene)), nullptr);
  o.RefreshActive();
  return o;
}

GameObject& GameObject::CreateDormant(std::string name, Transform* parent) {
  Scene& scene = parent ? parent->gameObject().scene() : SceneManager::Get().sceneForNewObjects();
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
  // Set before the builder can attach anything, so RefreshActive computes inactive until Wake
  // clears it. Objects created under this one stay inactive too, because their parent is.
  owned->building_ = true;
  return Adopt(std::move(owned), parent);
}

void GameObject::Wake(GameObject& root) {
  root.building_ = false;
  root.RefreshActive();
}

void GameObject::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  RefreshActive();
}

void GameObject::RefreshActive() {
  const Transform* parent = transform_->parent_;
  // A root has no parent to ask, so the scene's building flag decides instead.
  bool parent_active = parent ? parent->game_object_->active_in_hierarchy_ : !scene_->building_;
  bool now = active_self_ && !building_ && !destroying_ && parent_active;
  // Children depend on this object only through this flag, so when it is unchanged the subtree
  // needs no visit.
  if (now == active_in_hierarchy_) return;
  active_in_hierarchy_ = now;
  // Hooks may add or remove components and children: iterate by index.
  for (size_t i = 0; i < components_.size(); ++i) UpdateComponent(*components_[i]);
  auto& children = transform_->children_;
  for (size_t i = 0; i < children.size(); ++i) children[i]->RefreshActive();
}

// Brings one component in line with its object's state. Each flag is written before its hook runs,
// so a hook that leads back here finds the new state and is not run a second time for the same
// change.
void GameObject::UpdateComponent(Component& c) {
  if (active_in_hierarchy_ && !c.awoken_ && !c.destroyed_) {
    c.awoken_ = true;
    Guarded("Awake", [&c] { c.Awake(); });
  }
  // Computed after Awake, since that hook may have disabled the component or deactivated its
  // object.
  bool live = active_in_hierarchy_ && c.enabled_ && !c.destroyed_;
  if (live == c.live_) return;
  c.live_ = live;
  if (live) {
    Guarded("OnEnable", [&c] { c.OnEnable(); });
    // OnEnable may have switched the component off again; listing it then would leave a component
    // in the loop that is not live.
    if (c.live_) Loop().OnLive(c);
  } else {
    // Removal comes before the hook: if OnDisable switches the component on again, the nested
    // OnLive must not be undone by a later OnDead.
    Loop().OnDead(c);
    Guarded("OnDisable", [&c] { c.OnDisable(); });
  }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.game_object_ = this;
  components_.push_back(std::move(component));
  // On an inactive object this runs no hook; Awake waits until RefreshActive activates the object.
  UpdateComponent(c);
}

void GameObject::SetSceneRecursive(Scene& scene) {
  scene_ = &scene;
  for (auto& child : transform_->children_) child->SetSceneRecursive(scene);
}

void GameObject::Validate() const {
  if (!transform_ || components_.empty() || components_[0].get() != transform_)
    Violation(*this, "the transform is not the first component");
  for (const auto& c : components_) {
    if (c->game_object_ != this) Violation(*this, "a component points at another object");
    if (c->live_ != (active_in_hierarchy_ && c->enabled_ && !c->destroyed_))
      Violation(*this, "a component's live flag disagrees with its state");
  }
  const Transform* parent = transform_->parent_;
  bool parent_active = parent ? parent->game_object_->active_in_hierarchy_ : !scene_->building_;
  if (active_in_hierarchy_ != (active_self_ && !building_ && !destroying_ && parent_active))
    Violation(*this, "active-in-hierarchy disagrees with the parents");
  if (parent && &parent->game_object_->scene() != scene_)
    Violation(*this, "child and parent are in different scenes");
  for (const auto& child : transform_->children_) {
    if (child->transform_->parent_ != transform_) Violation(*child, "child's parent link is wrong");
    child->Validate();
  }
}

void Destroy(Object* object) {
  if (!object) return;
  if (auto* t = dynamic_cast<Transform*>(object)) object = &t->gameObject();
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->destroy_queued_ || go->destroying_) return;
    go->destroy_queued_ = true;
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->destroy_queued_ || c->destroyed_) return;
    c->destroy_queued_ = true;
  } else {
    return;  // scenes are unloaded, not destroyed
  }
  Loop().QueueDestroy(*object);
}

void DestroyImmediate(Object* object) {
  if (!object) return;
  if (auto* t = dynamic_cast<Transform*>(object)) object = &t->gameObject();
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->destroying_) return;
    go->destroying_ = true;
    go->RefreshActive();  // OnDisable through the subtree
    // OnDestroy parent first, each object's components in order.
    std::vector<Ref<Component>> doomed;
    // Inactive objects are visited so that their components are marked destroyed too, though
    // OnDestroy runs only for those that were awoken. The list holds weak handles because a hook
    // may destroy components that come later in it.
    go->VisitSubtree(true, [&](const GameObject& o) {
      for (const auto& c : o.components_) doomed.emplace_back(c.get());
      return true;
    });
    for (auto& ref : doomed) {
      Component* c = ref.get();
      if (!c || c->destroyed_) continue;
      c->destroyed_ = true;
      if (c->awoken_) Guarded("OnDestroy", [c] { c->OnDestroy(); });
    }
    auto& siblings = go->transform_->Siblings();
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [go](const auto& p) { return p.get() == go; });
    if (it != siblings.end()) {
      // The object is freed at the end of this block, after the erase, so its destructors run when
      // the sibling list no longer holds an emptied entry.
      std::unique_ptr<GameObject> owned = std::move(*it);
      siblings.erase(it);
    }
    return;
  }
  if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->destroyed_) return;
    GameObject& go = c->gameObject();
    // Set first so that UpdateComponent computes live as false: an active object and an enabled
    // component give true && true && false, hence removal from the loop and OnDisable.
    c->destroyed_ = true;
    go.UpdateComponent(*c);  // OnDisable
    if (c->awoken_) Guarded("OnDestroy", [c] { c->OnDestroy(); });
    auto it = std::find_if(go.components_.begin(), go.components_.end(),
                           [c](const auto& p) { return p.get() == c; });
    if (it != go.components_.end()) {
      std::unique_ptr<Component> owned = std::move(*it);
      go.components_.erase(it);
    }
  }
}

void DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.transform().root().gameObject();
  Scene& from = root.scene();
  Scene& to = SceneManager::Get().persistentScene();
  if (&from == &to) return;
  auto it = std::find_if(from.roots_.begin(), from.roots_.end(),
                         [&](const auto& p) { return p.get() == &root; });
  if (it == from.roots_.end()) return;
  std::unique_ptr<GameObject> owned = std::move(*it);
  from.roots_.erase(it);
  to.roots_.push_back(std::move(owned));
  root.SetSceneRecursive(to);
  // A root's state depends on its scene's building flag, so moving out of a scene that is still
  // being built can activate the tree here.
  root.RefreshActive();
}

}  // namespace platform
