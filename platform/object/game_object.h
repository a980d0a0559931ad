// Scene objects: a name, an active flag, a transform and components.
//
// Ownership: a scene owns its root objects, a transform owns its children, an
// object owns its components. Everyone else keeps `Ref`s.
//
// Destroy is deferred to the destroys phase at the end of the frame; until then
// the object is still there (marked `destroying()`). DestroyImmediate is for
// the few places that need it and must not be called on an object whose
// component is currently running a hook further up the stack.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/object/component.h"
#include "platform/object/transform.h"

namespace platform {

class Scene;

class GameObject final : public Object {
 public:
  // A new, active object at the root of the active scene, or under `parent`.
  static GameObject& Create(std::string name, Transform* parent = nullptr);
  // A new object at the root of `scene`.
  static GameObject& Create(std::string name, Scene& scene);
  // Builds a new object with `build` while it is dormant, then wakes it: the
  // Awake and OnEnable hooks of everything the builder added run after the
  // builder, so they see the fields it set. This is how templates and scene
  // pieces are instantiated.
  template <class Build>
  static GameObject& Instantiate(std::string name, Transform* parent, Build&& build) {
    GameObject& root = CreateDormant(std::move(name), parent);
    try {
      build(root);
    } catch (...) {
      Wake(root);
      throw;
    }
    Wake(root);
    return root;
  }
  ~GameObject() override;

  Transform& transform() { return *transform_; }
  const Transform& transform() const { return *transform_; }
  Scene& scene() const { return *scene_; }

  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);
  // Destroy was called; the object goes at the end of the frame.
  bool destroying() const { return destroy_queued_ || destroying_; }

  template <class T, class... Args>
  requires std::is_base_of_v<Component, T> T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& c = *owned;
    Attach(std::move(owned));
    return c;
  }

  // First component of type T (or derived), nullptr when there is none.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  // Depth first, this object first; inactive objects only with `include_inactive`.
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    T* found = nullptr;
    VisitSubtree(include_inactive, [&](const GameObject& o) {
      if (!found) found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
    std::vector<T*> out;
    VisitSubtree(include_inactive, [&](const GameObject& o) {
      for (T* t : o.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // This object, then its parents.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Checks the scene-tree invariants (parent/child links, scene pointers,
  // active flags); aborts with a message on the first violation. For tests.
  void Validate() const;

 private:
  friend class Component;
  friend class Transform;
  friend class Scene;
  friend class ComponentLoop;
  friend class SceneManager;
  friend void Destroy(Object*);
  friend void DestroyImmediate(Object*);
  friend void DontDestroyOnLoad(GameObject&);

  GameObject(std::string name, Scene& scene);
  static GameObject& CreateDormant(std::string name, Transform* parent);
  static void Wake(GameObject& root);
  static GameObject& Adopt(std::unique_ptr<GameObject> object, Transform* parent);
  void UpdateComponent(Component& c);
  void Attach(std::unique_ptr<Component> component);
  // Recomputes the active-in-hierarchy flag of this subtree and runs the
  // enable/disable hooks of components whose state changed.
  void RefreshActive();
  void SetSceneRecursive(Scene& scene);
  template <class F>
  void VisitSubtree(bool include_inactive, F&& visit) const {
    if (!include_inactive && !active_in_hierarchy_) return;
    VisitSubtreeImpl(include_inactive, visit);
  }
  template <class F>
  bool VisitSubtreeImpl(bool include_inactive, F& visit) const {
    if (!visit(*this)) return false;
    for (const auto& child : transform_->children_) {
      if (!include_inactive && !child->active_in_hierarchy_) continue;
      if (!child->VisitSubtreeImpl(include_inactive, visit)) return false;
    }
    return true;
  }

  Scene* scene_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool destroy_queued_ = false;
  bool destroying_ = false;  // teardown has begun
  // While a template or a scene is being built its objects stay dormant, so
  // that Awake sees the fields the builder set.
  bool building_ = false;
};

// Deferred destroy of an object (with its subtree) or a single component.
// Null and already destroyed objects are ignored. Destroying a transform
// destroys its object.
void Destroy(Object* object);
// Destroys at once. Careful: invalidates references into the subtree.
void DestroyImmediate(Object* object);
// Moves the object's root to the scene that survives scene loads.
void DontDestroyOnLoad(GameObject& object);

}  // namespace platform
