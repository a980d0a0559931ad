/*
 * Queues scene loads and unloads and carries them out when ProcessFrame runs, so a request takes
 * effect later. Enqueue and UnloadSceneAsync fill the two queues; ProcessFrame counts frames on
 * them, passes a ready load to Activate and a due unload to UnloadNow, then lets Finish mark the
 * operation done. The active and building scene pointers are shared state that decides where new
 * objects land. CreateScene bypasses the queues and adds an empty scene at once.
 */
#include "platform/scene/scene_manager.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/object/game_object.h"

namespace platform {

SceneManager::SceneManager()
    : persistent_(new Scene("DontDestroyOnLoad", -1, /*persistent=*/true)) {
  persistent_->loaded_ = true;
}

SceneManager::~SceneManager() {
  UnloadEverything();
}

SceneManager& SceneManager::Get() {
  return Engine::Get().scenes();
}

// Entries are replaced or appended, never removed, so an index stays valid; queued loads rely on
// this, as they store only the index.
int SceneManager::Register(const std::string& name, SceneBuilder builder) {
  int index = GetBuildIndexByName(name);
  if (index >= 0) {
    build_[index].builder = std::move(builder);
    return index;
  }
  build_.push_back({name, std::move(builder)});
  return static_cast<int>(build_.size()) - 1;
}

std::string SceneManager::GetSceneNameByBuildIndex(int index) const {
  return index >= 0 && index < static_cast<int>(build_.size()) ? build_[index].name : std::string();
}

int SceneManager::GetBuildIndexByName(const std::string& name) const {
  for (size_t i = 0; i < build_.size(); ++i) {
    if (build_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// An unknown name gives -1, which Enqueue rejects without logging, so the error line with the name
// is written here.
bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  return LoadScene(GetBuildIndexByName(name), mode) ||
         (Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the build"),
          false);
}

bool SceneManager::LoadScene(int build_index, LoadSceneMode mode) {
  return Enqueue(build_index, mode, /*synchronous=*/true) != nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                             LoadSceneMode mode) {
  int index = GetBuildIndexByName(name);
  if (index < 0) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the build");
    return nullptr;
  }
  return Enqueue(index, mode, false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int build_index, LoadSceneMode mode) {
  return Enqueue(build_index, mode, false);
}

std::shared_ptr<AsyncOperation> SceneManager::Enqueue(int build_index, LoadSceneMode mode,
                                                      bool synchronous) {
  if (build_index < 0 || build_index >= static_cast<int>(build_.size())) {
    if (build_index >= 0)
      Log::Error("Scene with build index " + std::to_string(build_index) +
                 " couldn't be loaded because it is not in the build");
    return nullptr;
  }
  auto op = std::shared_ptr<AsyncOperation>(new AsyncOperation());
  Pending p{build_index, mode, op, synchronous};
  if (synchronous) {
    // Synchronous loads overtake the asynchronous queue but keep their own order.
    auto it =
        std::find_if(pending_.begin(), pending_.end(), [](auto& q) { return !q.synchronous; });
    // With S1, A1, A2 queued, a new synchronous S2 goes in before A1: S1, S2, A1, A2. A1 keeps the
    // frames it has already counted.
    pending_.insert(it, std::move(p));
  } else {
    pending_.push_back(std::move(p));
  }
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
  if (scene.persistent_ || !scene.loaded_ || loaded_.size() <= 1) return nullptr;
  for (auto& u : unloads_) {
    // A repeated request shares the first one's operation, so the scene is unloaded once and its
    // frame count does not restart.
    if (u.scene.get() == &scene) return u.op;
  }
  auto op = std::shared_ptr<AsyncOperation>(new AsyncOperation());
  unloads_.push_back({Ref<Scene>(&scene), op});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  Scene* s = GetSceneByName(name);
  return s ? UnloadSceneAsync(*s) : nullptr;
}

Scene* SceneManager::CreateScene(const std::string& name) {
  if (GetSceneByName(name) || name == persistent_->name()) return nullptr;
  loaded_.push_back(std::unique_ptr<Scene>(new Scene(name, -1, false)));
  Scene* s = loaded_.back().get();
  s->loaded_ = true;
  return s;
}

bool SceneManager::SetActiveScene(Scene& scene) {
  if (scene.persistent_ || !scene.loaded_ || scene.building_) return false;
  SetActive(&scene);
  return true;
}

void SceneManager::SetActive(Scene* scene) {
  if (scene == active_) return;
  Scene* previous = active_;
  // Set before the event, so handlers that ask for the active scene already get the new one.
  active_ = scene;
  activeSceneChanged.Invoke(previous, scene);
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
  for (const auto& s : loaded_) {
    if (s->name() == name) return s.get();
  }
  return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int index) const {
  for (const auto& s : loaded_) {
    if (s->buildIndex() == index) return s.get();
  }
  return nullptr;
}

Scene& SceneManager::sceneForNewObjects() {
  if (building_) return *building_;
  if (!active_) {
    Scene* s = CreateScene("Untitled");
    // CreateScene refuses a taken name; a loaded "Untitled" scene that is not active is then
    // reused.
    if (!s) s = GetSceneByName("Untitled");
    SetActive(s);
  }
  return *active_;
}

// Progress and the done flag are set before the event, so its handlers see a finished operation.
void SceneManager::Finish(AsyncOperation& op) {
  op.progress_ = 1;
  op.done_ = true;
  op.completed.Invoke(op);
}

void SceneManager::ProcessFrame() {
  // Unloads progress independently of loads: half in the first frame, done in the second.
  for (size_t i = 0; i < unloads_.size();) {
    Unload& u = unloads_[i];
    // The scene is already gone, for instance through a single load. Nothing is left to unload,
    // but the operation still completes for whoever waits on it.
    if (!u.scene) {
      auto op = u.op;
      unloads_.erase(unloads_.begin() + i);
      Finish(*op);
      continue;
    }
    if (++u.frames < 2) {
      u.op->progress_ = 0.5f;
      ++i;
      continue;
    }
    // The entry is copied out and erased before hooks and handlers run, since they may request
    // another unload and reallocate the list under `u`. The index stays put because the next entry
    // moves into this slot.
    auto op = u.op;
    Scene* scene = u.scene.get();
    unloads_.erase(unloads_.begin() + i);
    UnloadNow(*scene);
    Finish(*op);
  }

  // Loads, in order; the head blocks the rest while its activation is held.
  while (!pending_.empty()) {
    Pending& head = pending_.front();
    if (!head.synchronous) {
      if (head.frames < load_frames_) {
        ++head.frames;
        // With 3 load frames, progress goes 0.3, 0.6, 0.9; the third pass falls through and can
        // activate in that same frame.
        head.op->progress_ =
            0.9f * static_cast<float>(head.frames) / static_cast<float>(load_frames_);
        if (head.frames < load_frames_) break;
      }
      if (!head.op->allow_activation_) break;
    }
    // Taken off the queue before activation: the builder, hooks or handlers may queue further
    // loads, which would invalidate `head`.
    Pending p = std::move(head);
    pending_.erase(pending_.begin());
    Activate(p);
    Finish(*p.op);
    if (!p.synchronous) break;  // one asynchronous activation per frame
  }
}

void SceneManager::Activate(Pending& p) {
  const BuildEntry& entry = build_[p.build_index];
  if (p.mode == LoadSceneMode::Single) {
    // The outgoing active scene is reported as the previous one: none, since it is gone.
    active_ = nullptr;
    while (!loaded_.empty()) UnloadNow(*loaded_.front());
  }
  loaded_.push_back(std::unique_ptr<Scene>(new Scene(entry.name, p.build_index, false)));
  Scene& scene = *loaded_.back();
  // Until the builder returns, new parentless objects go into this scene and SetActiveScene
  // refuses it.
  scene.building_ = true;
  building_ = &scene;
  if (entry.builder) Guarded("Scene '" + entry.name + "' builder", [&] { entry.builder(scene); });
  building_ = nullptr;
  scene.building_ = false;
  scene.loaded_ = true;
  // An additive load takes over as active only when there is no active scene.
  if (p.mode == LoadSceneMode::Single || !active_) SetActive(&scene);
  // Wake the roots that are still there (hooks may destroy siblings).
  std::vector<Ref<GameObject>> roots;
  // Waking works on a copy of weak references, because hooks may add or remove roots during the
  // loop.
  for (auto& r : scene.roots_) roots.emplace_back(r.get());
  for (auto& r : roots) {
    if (GameObject* o = r.get()) o->RefreshActive();
  }
  sceneLoaded.Invoke(scene, p.mode);
}

void SceneManager::UnloadNow(Scene& scene) {
  auto it =
      std::find_if(loaded_.begin(), loaded_.end(), [&](auto& s) { return s.get() == &scene; });
  if (it == loaded_.end()) return;
  scene.DestroyAllObjects();
  scene.loaded_ = false;
  // Holds the scene past its removal from the list, so sceneUnloaded can still pass it; it is
  // destroyed on return.
  std::unique_ptr<Scene> owned = std::move(*it);
  loaded_.erase(it);
  if (active_ == &scene) {
    // The active scene moves to the first remaining one, silently while a
    // single load replaces everything.
    active_ = nullptr;
    if (!loaded_.empty()) SetActive(loaded_.front().get());
  }
  sceneUnloaded.Invoke(scene);
}

void SceneManager::UnloadEverything() {
  // Shut-down: objects still see their hooks, but nobody hears of scenes any more.
  activeSceneChanged.Clear();
  sceneLoaded.Clear();
  sceneUnloaded.Clear();
  // Cleared first, so UnloadNow does not pick a new active scene after each unload.
  active_ = nullptr;
  while (!loaded_.empty()) UnloadNow(*loaded_.front());
  persistent_->DestroyAllObjects();
  // Operations still queued are dropped without Finish, so their `completed` event does not fire.
  pending_.clear();
  unloads_.clear();
}

}  // namespace platform
