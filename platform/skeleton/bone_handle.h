// An object bound to one bone of a skeleton, in one of two modes:
//   Follow    the object is moved onto the bone every frame (after the
//             animation and the bone constraints);
//   Override  the bone is put where the object is every frame, after the
//             animation and the `updateLocal` constraints, before the world
//             transforms of its children: code moves the object and the bone
//             (and what hangs from it) follows.
// Switching modes takes effect the next frame; either way the animation still
// poses the bone first, so going back to Follow hands it back to the animation.
//
// The handle belongs to the SkeletonAnimation set with skeletonAnimation(),
// else the nearest one in its parents when it is enabled. Its object is
// usually a child (or deeper) of that skeleton's object; it may be anywhere.
// Position and rotation can be bound separately (position only by default).
#pragma once

#include <string>

#include "platform/object/component.h"
#include "platform/object/ref.h"

namespace platform {

class Bone;
class SkeletonAnimation;

class BoneHandle : public Component {
 public:
  enum class Mode : uint8_t { Follow, Override };

  ~BoneHandle() override;

  Ref<SkeletonAnimation> skeletonAnimation() const { return skeleton_; }
  void skeletonAnimation(Ref<SkeletonAnimation> value);
  const std::string& boneName() const { return bone_name_; }
  void boneName(std::string value) { bone_name_ = std::move(value); }
  // The bound bone, or null (no skeleton, or no bone of that name).
  Bone* bone() const;

  Mode mode() const { return mode_; }
  void mode(Mode value) { mode_ = value; }
  bool usePosition() const { return use_position_; }
  void usePosition(bool value) { use_position_ = value; }
  bool useRotation() const { return use_rotation_; }
  void useRotation(bool value) { use_rotation_ = value; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class SkeletonAnimation;
  void Attach();
  void Detach();
  // Override: the bone's local pose from the object (its parent's world transform is final).
  void ApplyToBone(SkeletonAnimation& owner, Bone& bone);
  // Follow: the object onto the bone.
  void FollowBone(SkeletonAnimation& owner, const Bone& bone);

  Ref<SkeletonAnimation> skeleton_;
  SkeletonAnimation* attached_ = nullptr;
  std::string bone_name_;
  Mode mode_ = Mode::Follow;
  bool use_position_ = true;
  bool use_rotation_ = false;
};

}  // namespace platform
