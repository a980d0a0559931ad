// A scene: a named set of root objects, built by the scene's builder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/object/ref.h"

namespace platform {

class GameObject;

class Scene final : public Object {
 public:
  ~Scene() override;

  // -1 for scenes that are not in the build (created empty, or the persistent one).
  int buildIndex() const { return build_index_; }
  bool isLoaded() const { return loaded_; }
  // The scene that survives scene loads.
  bool isPersistent() const { return persistent_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }
  std::vector<GameObject*> GetRootGameObjects() const;
  // First root object with this name, nullptr when missing.
  GameObject* FindRoot(const std::string& name) const;

 private:
  friend class SceneManager;
  friend class GameObject;
  friend class Transform;
  friend void DontDestroyOnLoad(GameObject&);

  Scene(std::string name, int build_index, bool persistent);
  // Destroys every object at once (hooks run), leaves the scene empty.
  void DestroyAllObjects();

  std::vector<std::unique_ptr<GameObject>> roots_;
  int build_index_;
  bool persistent_;
  bool loaded_ = false;
  bool building_ = false;
};

}  // namespace platform
