/*
 * Ties an object to a skeleton's bone by registering with the SkeletonAnimation, which then calls
 * ApplyToBone or FollowBone during its update. `attached_` records where the handle is registered,
 * apart from the `skeleton_` setting, so Detach leaves the right list even after the setting
 * changes.
 */
#include "platform/skeleton/bone_handle.h"

#include <cmath>

#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/skeleton/skeleton_animation.h"

namespace platform {

BoneHandle::~BoneHandle() {
  Detach();
}

void BoneHandle::skeletonAnimation(Ref<SkeletonAnimation> value) {
  // Attach overwrites `attached_`, so the old registration has to be dropped first.
  Detach();
  skeleton_ = std::move(value);
  if (isActiveAndEnabled()) Attach();
}

Bone* BoneHandle::bone() const {
  SkeletonAnimation* owner = skeleton_.get();
  return owner ? owner->skeleton().FindBone(bone_name_) : nullptr;
}

void BoneHandle::OnEnable() {
  Attach();
}

void BoneHandle::OnDisable() {
  Detach();
}

void BoneHandle::Attach() {
  // The skeleton found here is stored, so later calls search the parents again only if the
  // reference has become null.
  if (!skeleton_) skeleton_ = gameObject().GetComponentInParent<SkeletonAnimation>();
  SkeletonAnimation* owner = skeleton_.get();
  if (!owner) return;
  owner->AddHandle(this);
  attached_ = owner;
}

void BoneHandle::Detach() {
  // `attached_` is cleared by the skeleton's destructor when it goes first.
  if (attached_) attached_->RemoveHandle(this);
  attached_ = nullptr;
}

void BoneHandle::ApplyToBone(SkeletonAnimation& owner, Bone& bone) {
  const Transform& t = transform();
  const Vec2 at = owner.WorldToSkeleton(t.position());
  if (use_position_) bone.localPosition(bone.WorldToParent(at));
  if (use_rotation_) {
    Vec3 axis = t.TransformDirection({1, 0, 0});
    if (t.lossyScale().x < 0) axis = -axis;  // a mirrored object points its x axis back
    // Mapping two points and taking their difference carries the scale, flip and rotation of the
    // skeleton and the parent bone into the angle.
    const Vec2 tip = owner.WorldToSkeleton(t.position() + axis);
    const Vec2 d = bone.WorldToParent(tip) - bone.WorldToParent(at);
    // A vector shorter than about 1e-6 has no usable direction, so the bone keeps its animated
    // rotation.
    if (d.SqrLength() > 1e-12f) bone.rotation(std::atan2(d.y, d.x) * kRad2Deg);
  }
}

void BoneHandle::FollowBone(SkeletonAnimation& owner, const Bone& bone) {
  const SkeletonAnimation::Placement p = owner.PlaceBone(bone);
  Transform& t = transform();
  if (use_position_) t.position({p.position.x, p.position.y, t.position().z});
  if (use_rotation_) t.eulerAngles({0, 0, p.rotation});
}

}  // namespace platform
