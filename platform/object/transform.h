// The position, rotation and scale of a scene object, and the hierarchy.
//
// A transform owns its child objects: destroying or unloading an object takes
// its subtree with it. World values are composed on demand from the parents
// (hierarchies here are shallow), so setting a local value is a plain store.
// Rotation is kept as Euler angles in degrees as set (z, then x, then y);
// reading them back gives each angle in [0, 360).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/object/component.h"

namespace platform {

class Transform : public Component {
 public:
  Transform() = default;
  ~Transform() override;

  Vec3 localPosition() const { return local_position_; }
  void localPosition(Vec3 p) { local_position_ = p; }
  Vec3 localScale() const { return local_scale_; }
  void localScale(Vec3 s) { local_scale_ = s; }
  Vec3 localEulerAngles() const;
  void localEulerAngles(Vec3 degrees) { local_euler_ = degrees; }
  // The stored angles without normalisation (tweens that go beyond 360 read these).
  Vec3 rawLocalEulerAngles() const { return local_euler_; }
  Quat localRotation() const { return Quat::Euler(local_euler_); }
  void localRotation(Quat q) { local_euler_ = q.ToEuler(); }

  Vec3 position() const;
  void position(Vec3 p);
  Quat rotation() const;
  void rotation(Quat q);
  Vec3 eulerAngles() const { return rotation().ToEuler(); }
  void eulerAngles(Vec3 degrees) { rotation(Quat::Euler(degrees)); }
  // Product of the scales up the hierarchy (exact without rotations in between).
  Vec3 lossyScale() const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return rotation().Rotate(local); }
  void Translate(Vec3 delta) { local_position_ += delta; }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Re-parents (nullptr: to the scene root of the object's scene). With
  // `world_position_stays` the world position, rotation and scale are kept.
  void SetParent(Transform* new_parent, bool world_position_stays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A direct child by name, or a path "a/b/c" of names; nullptr when missing.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;
  Transform& root();

  // Counts re-parentings and sibling moves anywhere: systems that keep
  // results derived from the tree's order (the UI layout) compare it instead
  // of walking the tree every frame.
  static uint64_t hierarchyVersion() { return hierarchy_version_; }

 private:
  friend class GameObject;
  friend class Scene;
  friend void DestroyImmediate(Object*);

  std::vector<std::unique_ptr<GameObject>>& Siblings();

  Vec3 local_position_;
  Vec3 local_euler_;
  Vec3 local_scale_ = Vec3::One();
  Transform* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  static inline uint64_t hierarchy_version_ = 0;
};

}  // namespace platform
