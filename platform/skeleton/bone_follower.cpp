/*
 * Copies a bone's scene placement to the object's transform. Enabling registers the follower with
 * SkeletonSystem, if there is one, and disabling removes it. Follow finds the bone by name on each
 * call, so no Bone pointer is held that a data change could leave stale.
 */
#include "platform/skeleton/bone_follower.h"

#include <cmath>

#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_system.h"

namespace platform {

void BoneFollower::SetBone(const Bone& bone) {
  bone_name_ = bone.name();
}

SkeletonAnimation* BoneFollower::Resolve() const {
  if (SkeletonAnimation* s = skeleton_.get()) return s;
  return gameObject().GetComponentInParent<SkeletonAnimation>();
}

Bone* BoneFollower::bone() const {
  SkeletonAnimation* s = Resolve();
  return s ? s->skeleton().FindBone(bone_name_) : nullptr;
}

void BoneFollower::OnEnable() {
  if (SkeletonSystem* system = SkeletonSystem::Current()) system->Add(this);
}

void BoneFollower::OnDisable() {
  if (SkeletonSystem* system = SkeletonSystem::Current()) system->Remove(this);
}

void BoneFollower::Follow() {
  SkeletonAnimation* s = Resolve();
  Bone* b = s ? s->skeleton().FindBone(bone_name_) : nullptr;
  if (!b) return;
  const SkeletonAnimation::Placement p = s->PlaceBone(*b);
  Transform& t = transform();
  if (follow_position_) t.position({p.position.x, p.position.y, t.position().z});
  // PlaceBone gives a flipped bone's angle turned by 180 degrees, ready for a mirrored object. A
  // flipped bone pointing at 180 yields 0, and an unmirrored object needs the 180 added back.
  const bool mirror = follow_flip_ && p.flipped;
  if (follow_rotation_) {
    // Without the flip the object keeps its own handedness: the bone's axis direction.
    const float angle = mirror || !p.flipped ? p.rotation : p.rotation + 180.0f;
    t.eulerAngles({0, 0, angle});
  }
  if (follow_flip_) {
    Vec3 scale = t.localScale();
    // Taking the magnitude first keeps repeated calls from toggling the sign: 2 becomes -2 and
    // stays -2.
    scale.x = mirror ? -std::fabs(scale.x) : std::fabs(scale.x);
    t.localScale(scale);
  }
}

}  // namespace platform
