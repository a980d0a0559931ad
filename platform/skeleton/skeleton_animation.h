// The component that shows an animated skeleton on a scene object.
//
// It owns one Skeleton and one AnimationState of a shared SkeletonData. The
// skeleton's space is the object's local space: a bone at skeleton (x, y) is
// at transform().TransformPoint({x, y, 0}) in the scene.
//
// Each frame (the Skeletons phase, through SkeletonSystem) an active and
// enabled component runs, in this order:
//   1. the state advances by Time::deltaTime() * timeScale() and its events
//      are delivered (listeners may start animations: they apply this frame);
//   2. the state poses the skeleton from the setup pose (local values);
//   3. `updateLocal` fires: the per-frame bone constraints. Local values set
//      here are this frame's override of the animation (the next frame poses
//      from the animation again);
//   4. world transforms are computed; bone handles in override mode put their
//      bones where their objects are (see bone_handle.h) on the way;
//   5. `updateWorld` fires: world transforms are final (a listener that
//      changes bones calls skeleton().UpdateWorldTransform() itself);
//   6. bone handles in follow mode move their objects onto their bones, then
//      `updateComplete` fires.
// Bone followers (bone_follower.h) move after every skeleton of the frame.
//
// Replacing the data rebuilds the skeleton and the state: Bone pointers and
// track entries taken before are then stale (entries read as ended).
#pragma once

#include <memory>
#include <vector>

#include "platform/object/component.h"
#include "platform/object/event.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton.h"

namespace platform {

class BoneHandle;

class SkeletonAnimation : public Component {
 public:
  SkeletonAnimation();
  ~SkeletonAnimation() override;

  const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }
  void skeletonData(std::shared_ptr<const SkeletonData> data);

  Skeleton& skeleton() { return *skeleton_; }
  const Skeleton& skeleton() const { return *skeleton_; }
  AnimationState& state() { return *state_; }
  const AnimationState& state() const { return *state_; }

  float timeScale() const { return time_scale_; }
  void timeScale(float value) { time_scale_ = value; }

  // One frame of the steps above with `delta` seconds (before timeScale()).
  // The system calls it with Time::deltaTime(); Update(0) re-poses at once.
  void Update(float delta);
  using Component::Update;

  // A skeleton-space point in the scene, and back.
  Vec3 SkeletonToWorld(Vec2 point) const;
  Vec2 WorldToSkeleton(Vec3 world) const;

  // Where a bone of this skeleton is in the scene, as of the last world
  // transform: position, rotation about z (degrees) and whether it is drawn
  // mirrored (the skeleton's flip). A mirrored bone's rotation is the one to
  // give an object whose x scale is negated.
  struct Placement {
    Vec3 position;
    float rotation = 0;
    bool flipped = false;
  };
  Placement PlaceBone(const Bone& bone) const;

  Event<SkeletonAnimation&> updateLocal;
  Event<SkeletonAnimation&> updateWorld;
  Event<SkeletonAnimation&> updateComplete;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class BoneHandle;
  void AddHandle(BoneHandle* handle);
  void RemoveHandle(BoneHandle* handle);
  void UpdateWorld();

  std::shared_ptr<const SkeletonData> data_;
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  float time_scale_ = 1;
  std::vector<BoneHandle*> handles_;
};

}  // namespace platform
