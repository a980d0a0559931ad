/*
 * Holds a pose as local bone values and turns them into 2x2 matrices with offsets in skeleton
 * space. The Skeleton constructor builds bones and slots in the order of the shared data, so an
 * index in the data is also an index here. Updates run in that same order, which puts each
 * parent's matrix in place before its children read it. Changing a local value or the flip leaves
 * the matrices as they were until the next update.
 */
#include "platform/skeleton/skeleton.h"

#include <cmath>

namespace platform {

void Bone::SetToSetupPose() {
  x_ = data_->x;
  y_ = data_->y;
  rotation_ = data_->rotation;
  scale_x_ = data_->scaleX;
  scale_y_ = data_->scaleY;
}

float Bone::worldRotationX() const {
  return std::atan2(c_, a_) * kRad2Deg;
}

float Bone::worldScaleX() const {
  return std::sqrt(a_ * a_ + c_ * c_);
}

float Bone::worldScaleY() const {
  return std::sqrt(b_ * b_ + d_ * d_);
}

Vec2 Bone::LocalToWorld(Vec2 p) const {
  return {a_ * p.x + b_ * p.y + world_x_, c_ * p.x + d_ * p.y + world_y_};
}

Vec2 Bone::WorldToLocal(Vec2 w) const {
  const float det = a_ * d_ - b_ * c_;
  if (std::fabs(det) < 1e-12f) return {};  // degenerate (a zero scale): no answer
  const float x = w.x - world_x_, y = w.y - world_y_;
  return {(d_ * x - b_ * y) / det, (a_ * y - c_ * x) / det};
}

// The root has no parent matrix, so its saved scale and offset are undone instead. With scale -1
// and offset 10, a world x of 4 gives (4 - 10) / -1 = 6. A scale near zero is replaced by 1 to
// avoid the division.
Vec2 Bone::WorldToParent(Vec2 w) const {
  if (parent_) return parent_->WorldToLocal(w);
  const float sx = std::fabs(root_a_) < 1e-12f ? 1 : root_a_;
  const float sy = std::fabs(root_d_) < 1e-12f ? 1 : root_d_;
  return {(w.x - root_x_) / sx, (w.y - root_y_) / sy};
}

void Bone::UpdateWorldTransform(const Bone* parent, float root_a, float root_d, float root_x,
                                float root_y) {
  const float r = rotation_ * kDeg2Rad;
  const float cs = std::cos(r), sn = std::sin(r);
  // The columns are the bone's scaled axes. A rotation of 90 with scale (2, 1) gives la = 0 and lc
  // = 2, so the x axis points up with length 2.
  const float la = cs * scale_x_, lb = -sn * scale_y_, lc = sn * scale_x_, ld = cs * scale_y_;
  if (parent) {
    const float pa = parent->a_, pb = parent->b_, pc = parent->c_, pd = parent->d_;
    a_ = pa * la + pb * lc;
    b_ = pa * lb + pb * ld;
    c_ = pc * la + pd * lc;
    d_ = pc * lb + pd * ld;
    world_x_ = pa * x_ + pb * y_ + parent->world_x_;
    world_y_ = pc * x_ + pd * y_ + parent->world_y_;
  } else {
    root_a_ = root_a, root_d_ = root_d, root_x_ = root_x, root_y_ = root_y;
    a_ = root_a * la;
    b_ = root_a * lb;
    c_ = root_d * lc;
    d_ = root_d * ld;
    world_x_ = root_a * x_ + root_x;
    world_y_ = root_d * y_ + root_y;
  }
}

void Slot::SetToSetupPose() {
  color_ = data_->color;
  attachment_ = data_->FindAttachment(data_->attachment);
  // An empty name means hidden, even if the lookup above matched an attachment whose own name is
  // empty.
  if (data_->attachment.empty()) attachment_ = nullptr;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(data ? std::move(data) : SkeletonData::Empty()) {
  bones_.reserve(data_->bones().size());  // parents are pointers into this vector
  for (const BoneData& b : data_->bones()) {
    // The parent must already be in the vector, so its index has to be lower than this bone's.
    bones_.emplace_back(b, b.parent >= 0 ? &bones_[b.parent] : nullptr);
  }
  slots_.reserve(data_->slots().size());
  // Slots keep the address of their bone, so the bones are completed first.
  for (const SlotData& s : data_->slots()) slots_.emplace_back(s, bones_[s.bone]);
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
  const BoneData* b = data_->FindBone(name);
  return b ? &bones_[b->index] : nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
  const SlotData* s = data_->FindSlot(name);
  return s ? &slots_[s->index] : nullptr;
}

void Skeleton::flipX(bool flipped) {
  // The magnitude is taken first, so flipping twice to the same side changes nothing.
  const float m = std::fabs(scale_x_);
  scale_x_ = flipped ? -m : m;
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
  for (Slot& s : slots_) s.SetToSetupPose();
}

void Skeleton::UpdateWorldTransform() {
  for (Bone& b : bones_) b.UpdateWorldTransform(b.parent_, scale_x_, scale_y_, x_, y_);
}

void Skeleton::UpdateWorldTransform(Bone& bone) {
  // The bone's children are not touched and keep matrices built from its previous one.
  bone.UpdateWorldTransform(bone.parent_, scale_x_, scale_y_, x_, y_);
}

}  // namespace platform
