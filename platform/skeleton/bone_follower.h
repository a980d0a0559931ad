// Makes an object follow one bone of a skeleton: its x and y position, and
// optionally its rotation and the skeleton's flip (a mirrored bone mirrors
// the object: its x scale turns negative, its rotation mirrors with it).
//
// The bone is found by name in the skeleton of `skeletonAnimation()` (or the
// nearest SkeletonAnimation in the parents when none is set) each frame, so
// rebinding is setting another name (or bone). The object's z position is
// kept. Followers move after every skeleton of the frame (SkeletonSystem),
// so they see this frame's bones, before LateUpdate.
#pragma once

#include <string>

#include "platform/object/component.h"
#include "platform/object/ref.h"

namespace platform {

class Bone;
class SkeletonAnimation;

class BoneFollower : public Component {
 public:
  Ref<SkeletonAnimation> skeletonAnimation() const { return skeleton_; }
  void skeletonAnimation(Ref<SkeletonAnimation> value) { skeleton_ = std::move(value); }
  const std::string& boneName() const { return bone_name_; }
  void boneName(std::string value) { bone_name_ = std::move(value); }
  // Binds by the bone's name (the bone of the followed skeleton of that name).
  void SetBone(const Bone& bone);
  // The followed bone, or null.
  Bone* bone() const;

  bool followXYPosition() const { return follow_position_; }
  void followXYPosition(bool value) { follow_position_ = value; }
  bool followBoneRotation() const { return follow_rotation_; }
  void followBoneRotation(bool value) { follow_rotation_ = value; }
  bool followSkeletonFlip() const { return follow_flip_; }
  void followSkeletonFlip(bool value) { follow_flip_ = value; }

  // Moves the object onto the bone now (the system calls it every frame).
  void Follow();

  void OnEnable() override;
  void OnDisable() override;

 private:
  SkeletonAnimation* Resolve() const;

  Ref<SkeletonAnimation> skeleton_;
  std::string bone_name_;
  bool follow_position_ = true;
  bool follow_rotation_ = true;
  bool follow_flip_ = true;
};

}  // namespace platform
