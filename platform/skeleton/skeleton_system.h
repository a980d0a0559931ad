// Advances every active skeleton once per frame, in the Skeletons phase
// (after tweens, before late updates), then moves every bone follower.
//
// One system is live at a time (`Get()`); the platform boot makes it. Its
// constructor attaches it to the engine's Skeletons phase, its destructor
// detaches it. Skeleton components and followers register themselves while
// they are active and enabled and are updated in the order they registered.
// A component enabled during the pass is updated from the next frame; one
// disabled or destroyed during the pass is skipped.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/loop/engine.h"

namespace platform {

class SkeletonAnimation;
class BoneFollower;

class SkeletonSystem {
 public:
  SkeletonSystem();
  ~SkeletonSystem();
  SkeletonSystem(const SkeletonSystem&) = delete;
  SkeletonSystem& operator=(const SkeletonSystem&) = delete;

  static SkeletonSystem& Get();
  static SkeletonSystem* Current() { return current_; }

  // One pass with `delta` seconds: every skeleton, then every follower.
  void Update(float delta);

  void Add(SkeletonAnimation* skeleton);
  void Remove(SkeletonAnimation* skeleton);
  void Add(BoneFollower* follower);
  void Remove(BoneFollower* follower);
  size_t skeletonCount() const;

 private:
  template <class T>
  static void Compact(std::vector<T*>& list);

  static inline SkeletonSystem* current_ = nullptr;
  Engine::HandlerId handler_ = 0;
  std::vector<SkeletonAnimation*> skeletons_;
  std::vector<BoneFollower*> followers_;
  bool updating_ = false;
};

}  // namespace platform
