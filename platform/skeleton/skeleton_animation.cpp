#include "platform/skeleton/skeleton_animation.h"

#include <algorithm>
#include <cmath>

#include "platform/object/transform.h"
#include "platform/skeleton/bone_handle.h"
#include "platform/skeleton/skeleton_system.h"

namespace platform {

SkeletonAnimation::SkeletonAnimation()
    : data_(SkeletonData::Empty()),
      skeleton_(std::make_unique<Skeleton>(data_)),
      state_(std::make_unique<AnimationState>(data_)) {}

SkeletonAnimation::~SkeletonAnimation() {
  if (SkeletonSystem* system = SkeletonSystem::Current()) system->Remove(this);
  for (BoneHandle* h : handles_) h->attached_ = nullptr;
}

void SkeletonAnimation::skeletonData(std::shared_ptr<const SkeletonData> data) {
  data_ = data ? std::move(data) : SkeletonData::Empty();
  // The old state goes first: its entries read as disposed from here on.
  state_ = std::make_unique<AnimationState>(data_);
  skeleton_ = std::make_unique<Skeleton>(data_);
}

void SkeletonAnimation::OnEnable() {
  if (SkeletonSystem* system = SkeletonSystem::Current()) system->Add(this);
}

void SkeletonAnimation::OnDisable() {
  if (SkeletonSystem* system = SkeletonSystem::Current()) system->Remove(this);
}

void SkeletonAnimation::Update(float delta) {
  // Listeners may replace the data (and so the state) or destroy this
  // component's object; a handle tells whether we are still here.
  Ref<SkeletonAnimation> self(this);
  state_->Update(delta * time_scale_);
  if (!self) return;
  state_->Apply(*skeleton_);
  updateLocal.Invoke(*this);
  if (!self) return;
  UpdateWorld();
  updateWorld.Invoke(*this);
  if (!self) return;
  for (size_t i = 0; i < handles_.size(); ++i) {
    BoneHandle* h = handles_[i];
    if (h->mode() != BoneHandle::Mode::Follow) continue;
    if (Bone* b = h->bone()) h->FollowBone(*this, *b);
  }
  updateComplete.Invoke(*this);
}

void SkeletonAnimation::UpdateWorld() {
  Skeleton& sk = *skeleton_;
  if (handles_.empty()) {
    sk.UpdateWorldTransform();
    return;
  }
  // Bones in order, so a bone's parent is final (overrides included) when
  // its own override reads it.
  std::vector<Bone>& bones = sk.bones();
  std::vector<BoneHandle*> overrides(bones.size(), nullptr);
  for (BoneHandle* h : handles_) {
    if (h->mode() != BoneHandle::Mode::Override) continue;
    if (Bone* b = h->bone(); b && &h->skeletonAnimation()->skeleton() == &sk) {
      overrides[b->index()] = h;
    }
  }
  for (Bone& b : bones) {
    if (BoneHandle* h = overrides[b.index()]) h->ApplyToBone(*this, b);
    sk.UpdateWorldTransform(b);
  }
}

void SkeletonAnimation::AddHandle(BoneHandle* handle) {
  if (std::find(handles_.begin(), handles_.end(), handle) == handles_.end())
    handles_.push_back(handle);
}

void SkeletonAnimation::RemoveHandle(BoneHandle* handle) {
  std::erase(handles_, handle);
}

Vec3 SkeletonAnimation::SkeletonToWorld(Vec2 point) const {
  return transform().TransformPoint({point.x, point.y, 0});
}

Vec2 SkeletonAnimation::WorldToSkeleton(Vec3 world) const {
  return transform().InverseTransformPoint(world).xy();
}

SkeletonAnimation::Placement SkeletonAnimation::PlaceBone(const Bone& bone) const {
  Placement p;
  p.position = SkeletonToWorld(bone.worldPosition());
  p.flipped = bone.worldFlipped();
  // Mirrored, the object is drawn with its x scale negated: its rotation is
  // the one whose x axis, negated, is the bone's.
  const float local = p.flipped ? std::atan2(-bone.c(), -bone.a()) : std::atan2(bone.c(), bone.a());
  p.rotation = transform().eulerAngles().z + local * kRad2Deg;
  return p;
}

}  // namespace platform
