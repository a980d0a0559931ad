/*
 * Runs the per-frame skeleton pass by hooking Update into the engine's Skeletons phase. Components
 * put raw pointers into two lists, and the pass walks the skeletons before the followers, so a
 * follower reads bones already posed for this frame. The updating_ flag ties Remove to the pass:
 * while it is set, removal leaves a null that Compact drops at the end. The lists own nothing, so
 * a component must remove itself before it dies.
 */
#include "platform/skeleton/skeleton_system.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "platform/log/log.h"
#include "platform/loop/time.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/skeleton/skeleton_animation.h"

namespace platform {

SkeletonSystem::SkeletonSystem() {
  if (current_) {
    Log::Error("SkeletonSystem: a second system was created while one is live");
    std::abort();
  }
  current_ = this;
  handler_ = Engine::Get().AddHandler(FramePhase::Skeletons, [this] { Update(Time::deltaTime()); });
}

// The engine may already be gone at shutdown, so the handler is removed only when an engine is
// still current.
SkeletonSystem::~SkeletonSystem() {
  if (Engine* engine = Engine::Current()) engine->RemoveHandler(handler_);
  current_ = nullptr;
}

SkeletonSystem& SkeletonSystem::Get() {
  assert(current_ && "no skeleton system is live");
  return *current_;
}

template <class T>
void SkeletonSystem::Compact(std::vector<T*>& list) {
  std::erase(list, nullptr);
}

void SkeletonSystem::Update(float delta) {
  updating_ = true;
  // Entries removed during the pass turn null; entries added are past `n`.
  const size_t n = skeletons_.size();
  // Indexing matters here: an Add during the pass can reallocate the vector, which would
  // invalidate iterators.
  for (size_t i = 0; i < n; ++i) {
    if (SkeletonAnimation* s = skeletons_[i]) s->Update(delta);
  }
  const size_t m = followers_.size();
  for (size_t i = 0; i < m; ++i) {
    if (BoneFollower* f = followers_[i]) f->Follow();
  }
  updating_ = false;
  Compact(skeletons_);
  Compact(followers_);
}

void SkeletonSystem::Add(SkeletonAnimation* skeleton) {
  if (std::find(skeletons_.begin(), skeletons_.end(), skeleton) == skeletons_.end())
    skeletons_.push_back(skeleton);
}

// Erasing during the pass would shift later entries down and make the loop skip one, so the slot
// is nulled instead. Removing an unknown pointer does nothing.
void SkeletonSystem::Remove(SkeletonAnimation* skeleton) {
  auto it = std::find(skeletons_.begin(), skeletons_.end(), skeleton);
  if (it == skeletons_.end()) return;
  if (updating_) {
    *it = nullptr;
  } else {
    skeletons_.erase(it);
  }
}

void SkeletonSystem::Add(BoneFollower* follower) {
  if (std::find(followers_.begin(), followers_.end(), follower) == followers_.end())
    followers_.push_back(follower);
}

void SkeletonSystem::Remove(BoneFollower* follower) {
  auto it = std::find(followers_.begin(), followers_.end(), follower);
  if (it == followers_.end()) return;
  if (updating_) {
    *it = nullptr;
  } else {
    followers_.erase(it);
  }
}

// Counts past the nulls that removals leave behind until the pass ends.
size_t SkeletonSystem::skeletonCount() const {
  return static_cast<size_t>(
      std::count_if(skeletons_.begin(), skeletons_.end(), [](auto* s) { return s != nullptr; }));
}

}  // namespace platform
