// One pose of a skeleton: bones with local and world transforms, and slots.
//
// "World" here is the skeleton's own space (the space of the scene object that
// shows it; see skeleton_animation.h for the step to the scene). A bone's
// world transform maps a point of the bone's space into skeleton space:
//   world = [a b; c d] * local + (worldX, worldY)
// composed from the parent's world transform and the bone's local pose
// (translate, then rotate, then scale). The root's parent is the skeleton
// itself: its position (x, y) and scale (scaleX, scaleY); a negative scaleX is
// the horizontal flip of the whole skeleton.
//
// World transforms are computed by UpdateWorldTransform() only: after
// changing a local value, call it (or let the component's frame do it).
//
// Bones and slots live as long as the skeleton; pointers to them stay valid.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/skeleton/skeleton_data.h"

namespace platform {

class Bone {
 public:
  Bone(const BoneData& data, Bone* parent) : data_(&data), parent_(parent) { SetToSetupPose(); }

  const BoneData& data() const { return *data_; }
  const std::string& name() const { return data_->name; }
  int index() const { return data_->index; }
  Bone* parent() const { return parent_; }

  // Local pose.
  float x() const { return x_; }
  void x(float v) { x_ = v; }
  float y() const { return y_; }
  void y(float v) { y_ = v; }
  Vec2 localPosition() const { return {x_, y_}; }
  void localPosition(Vec2 p) { x_ = p.x, y_ = p.y; }
  float rotation() const { return rotation_; }
  void rotation(float degrees) { rotation_ = degrees; }
  float scaleX() const { return scale_x_; }
  void scaleX(float v) { scale_x_ = v; }
  float scaleY() const { return scale_y_; }
  void scaleY(float v) { scale_y_ = v; }
  void SetToSetupPose();

  // World transform (skeleton space), as of the last UpdateWorldTransform.
  float a() const { return a_; }
  float b() const { return b_; }
  float c() const { return c_; }
  float d() const { return d_; }
  float worldX() const { return world_x_; }
  float worldY() const { return world_y_; }
  Vec2 worldPosition() const { return {world_x_, world_y_}; }
  // Direction of the bone's x axis, degrees in (-180, 180].
  float worldRotationX() const;
  // Whether the world transform mirrors (an odd number of negative scales up the chain).
  bool worldFlipped() const { return a_ * d_ - b_ * c_ < 0; }
  float worldScaleX() const;
  float worldScaleY() const;

  // Conversions between skeleton space and this bone's space.
  Vec2 LocalToWorld(Vec2 local) const;
  Vec2 WorldToLocal(Vec2 world) const;
  // A skeleton-space point in the space this bone's local position is given
  // in (its parent's, or the skeleton's for the root).
  Vec2 WorldToParent(Vec2 world) const;

 private:
  friend class Skeleton;
  void UpdateWorldTransform(const Bone* parent_or_null, float root_a, float root_d, float root_x,
                            float root_y);

  const BoneData* data_;
  Bone* parent_;
  float x_ = 0, y_ = 0, rotation_ = 0, scale_x_ = 1, scale_y_ = 1;
  float a_ = 1, b_ = 0, c_ = 0, d_ = 1, world_x_ = 0, world_y_ = 0;
  // Root mapping of the last update (for WorldToParent of the root).
  float root_a_ = 1, root_d_ = 1, root_x_ = 0, root_y_ = 0;
};

class Slot {
 public:
  Slot(const SlotData& data, Bone& bone) : data_(&data), bone_(&bone) { SetToSetupPose(); }

  const SlotData& data() const { return *data_; }
  const std::string& name() const { return data_->name; }
  Bone& bone() const { return *bone_; }
  Color color() const { return color_; }
  void color(Color c) { color_ = c; }
  // The shown attachment, or null when the slot is hidden.
  const AttachmentData* attachment() const { return attachment_; }
  // By name in this slot; an empty or unknown name hides the slot.
  void attachment(std::string_view name) { attachment_ = data_->FindAttachment(name); }
  void attachment(const AttachmentData* a) { attachment_ = a; }
  void SetToSetupPose();

 private:
  const SlotData* data_;
  Bone* bone_;
  Color color_;
  const AttachmentData* attachment_ = nullptr;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }
  const std::string& name() const { return data_->name(); }

  // Bones in data order (parents before children); slots in draw order.
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  Bone& root() { return bones_.front(); }
  std::vector<Slot>& slots() { return slots_; }
  const std::vector<Slot>& slots() const { return slots_; }

  // Exact names, letter case included; null when missing.
  Bone* FindBone(std::string_view name);
  Slot* FindSlot(std::string_view name);

  // Position and scale of the skeleton in its object's space.
  float x() const { return x_; }
  void x(float v) { x_ = v; }
  float y() const { return y_; }
  void y(float v) { y_ = v; }
  float scaleX() const { return scale_x_; }
  void scaleX(float v) { scale_x_ = v; }
  float scaleY() const { return scale_y_; }
  void scaleY(float v) { scale_y_ = v; }
  // The horizontal flip: a negative scaleX (setting keeps its magnitude).
  bool flipX() const { return scale_x_ < 0; }
  void flipX(bool flipped);

  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();
  void UpdateWorldTransform();
  // One bone's world transform from its parent's (already current) one.
  void UpdateWorldTransform(Bone& bone);

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  float x_ = 0, y_ = 0, scale_x_ = 1, scale_y_ = 1;
};

}  // namespace platform
