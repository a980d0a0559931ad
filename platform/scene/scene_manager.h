// Scenes of the build and their loading.
//
// The build's scene list maps a name to a build index and a builder. Loads are
// queued and complete in the SceneLoads phase at the end of a frame, so no
// object is torn down under a running hook:
// - LoadScene (synchronous) completes at the end of the current frame;
// - LoadSceneAsync advances its progress each frame up to 0.9 over
//   `loadFrames()` frames; it then activates (progress 1, done, `completed`)
//   as soon as activation is allowed, else it holds at 0.9. Asynchronous loads
//   run one after another in the order they were asked for.
// Activation of a single load unloads every other loaded scene (not the
// persistent one), builds the new scene with its objects dormant, makes it the
// active scene, wakes its objects (Awake, OnEnable) and raises `sceneLoaded`.
// A name or index that is not in the build cannot start: the calls return
// false / nullptr and log an error line.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/event.h"
#include "platform/scene/scene.h"

namespace platform {

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void(Scene&)>;

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation() const { return allow_activation_; }
  void allowSceneActivation(bool allow) { allow_activation_ = allow; }
  // Fires once when the operation is done.
  Event<AsyncOperation&> completed;

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
  bool allow_activation_ = true;
};

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  static SceneManager& Get();

  // The build's scene list. Returns the build index; a name registered twice
  // replaces the builder and keeps its index.
  int Register(const std::string& name, SceneBuilder builder);
  int sceneCountInBuildSettings() const { return static_cast<int>(build_.size()); }
  // Empty string / -1 when unknown.
  std::string GetSceneNameByBuildIndex(int index) const;
  int GetBuildIndexByName(const std::string& name) const;

  bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  bool LoadScene(int build_index, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int build_index,
                                                 LoadSceneMode mode = LoadSceneMode::Single);
  // Unloads a loaded scene over the next frame. nullptr for the persistent
  // scene, a scene that is not loaded, or the last loaded scene.
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
  // A new empty scene, loaded at once (not active). nullptr when the name is taken.
  Scene* CreateScene(const std::string& name);

  Scene* activeScene() const { return active_; }
  // False when the scene is not loaded or is the persistent scene.
  bool SetActiveScene(Scene& scene);
  Scene& persistentScene() { return *persistent_; }
  // Loaded scenes, persistent one excluded, in load order.
  int sceneCount() const { return static_cast<int>(loaded_.size()); }
  Scene& GetSceneAt(int index) const { return *loaded_[index]; }
  Scene* GetSceneByName(const std::string& name) const;
  Scene* GetSceneByBuildIndex(int index) const;

  // Where objects created without a parent go: the scene being built, else
  // the active scene (an empty "Untitled" scene is made when there is none).
  Scene& sceneForNewObjects();

  int loadFrames() const { return load_frames_; }
  void loadFrames(int frames) { load_frames_ = frames < 1 ? 1 : frames; }
  bool busy() const { return !pending_.empty() || !unloads_.empty(); }

  // (previous, next); previous is nullptr when it was unloaded on the way.
  Event<Scene*, Scene*> activeSceneChanged;
  Event<Scene&, LoadSceneMode> sceneLoaded;
  Event<Scene&> sceneUnloaded;

  // Runs in the SceneLoads phase of each frame.
  void ProcessFrame();
  // Tears down every scene without raising the scene events; used by the
  // engine at shut-down.
  void UnloadEverything();

 private:
  struct BuildEntry {
    std::string name;
    SceneBuilder builder;
  };
  struct Pending {
    int build_index;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
    bool synchronous;
    int frames = 0;
  };
  struct Unload {
    Ref<Scene> scene;
    std::shared_ptr<AsyncOperation> op;
    int frames = 0;
  };

  std::shared_ptr<AsyncOperation> Enqueue(int build_index, LoadSceneMode mode, bool synchronous);
  void Activate(Pending& p);
  void UnloadNow(Scene& scene);
  void SetActive(Scene* scene);
  static void Finish(AsyncOperation& op);

  std::vector<BuildEntry> build_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;
  std::vector<Pending> pending_;
  std::vector<Unload> unloads_;
  int load_frames_ = 3;
};

}  // namespace platform
