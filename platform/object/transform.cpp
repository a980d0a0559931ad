/*
 * Composes world position, rotation and scale by walking the parent chain, and edits the tree, in
 * which an object is owned by its parent's children_ or, without a parent, by its scene's roots_.
 * World setters convert through the parent and store only local values, so moving a parent moves
 * its whole subtree. SetParent and SetSiblingIndex move the owning pointer between or within those
 * lists and raise hierarchy_version_.
 */
#include "platform/object/transform.h"

#include <algorithm>
#include <cassert>

#include "platform/object/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace platform {

Transform::~Transform() = default;

Vec3 Transform::localEulerAngles() const {
  // fmod keeps the sign of its first operand, so a negative remainder needs one more turn: -450
  // gives -90, then 270.
  auto norm = [](float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
  };
  return {norm(local_euler_.x), norm(local_euler_.y), norm(local_euler_.z)};
}

Vec3 Transform::TransformPoint(Vec3 p) const {
  // Each pass applies scale, then rotation, then translation, taking the point from t's space to
  // its parent's, until the root yields world space.
  for (const Transform* t = this; t; t = t->parent_) {
    p = t->localRotation().Rotate(Vec3::Scale(p, t->local_scale_)) + t->local_position_;
  }
  return p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  // The recursion undoes the outermost parent first, then each level reverses TransformPoint:
  // subtract, unrotate, unscale. A near-zero scale axis yields 0 instead of a division by it.
  Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  p = localRotation().Inverse().Rotate(p - local_position_);
  auto inv = [](float s) { return std::fabs(s) > 1e-12f ? 1.0f / s : 0.0f; };
  return {p.x * inv(local_scale_.x), p.y * inv(local_scale_.y), p.z * inv(local_scale_.z)};
}

Vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(local_position_) : local_position_;
}

void Transform::position(Vec3 p) {
  local_position_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

Quat Transform::rotation() const {
  Quat q = localRotation();
  for (const Transform* t = parent_; t; t = t->parent_) q = t->localRotation() * q;
  return q;
}

void Transform::rotation(Quat q) {
  localRotation(parent_ ? parent_->rotation().Inverse() * q : q);
}

Vec3 Transform::lossyScale() const {
  Vec3 s = local_scale_;
  for (const Transform* t = parent_; t; t = t->parent_) s = Vec3::Scale(s, t->local_scale_);
  return s;
}

std::vector<std::unique_ptr<GameObject>>& Transform::Siblings() {
  return parent_ ? parent_->children_ : gameObject().scene().roots_;
}

void Transform::SetParent(Transform* new_parent, bool world_position_stays) {
  if (new_parent == parent_) return;
  GameObject& self = gameObject();
  if (new_parent && (new_parent == this || new_parent->IsChildOf(*this))) return;  // no cycles

  // World values and the old sibling list are both reached through parent_, so they must be read
  // before it is reassigned.
  Vec3 world_pos = position();
  Quat world_rot = rotation();
  Vec3 world_scale = lossyScale();

  auto& from = Siblings();
  auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == &self; });
  assert(it != from.end());
  // Taken out before the erase, which would otherwise destroy the object and its subtree.
  std::unique_ptr<GameObject> owned = std::move(*it);
  from.erase(it);

  parent_ = new_parent;
  ++hierarchy_version_;
  Scene& target = new_parent ? new_parent->gameObject().scene() : self.scene();
  (new_parent ? new_parent->children_ : target.roots_).push_back(std::move(owned));
  if (&target != &self.scene()) self.SetSceneRecursive(target);

  if (world_position_stays) {
    position(world_pos);
    rotation(world_rot);
    // World scale 6 under a parent scale of 2 is stored as 3.
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
    auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.0f; };
    local_scale_ = {div(world_scale.x, ps.x), div(world_scale.y, ps.y), div(world_scale.z, ps.z)};
  }
  self.RefreshActive();
}

Transform& Transform::GetChild(int index) const {
  assert(index >= 0 && index < childCount());
  return children_[index]->transform();
}

int Transform::GetSiblingIndex() const {
  auto& list = const_cast<Transform*>(this)->Siblings();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == &gameObject()) return static_cast<int>(i);
  }
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  auto& list = Siblings();
  int from = GetSiblingIndex();
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from < 0 || from == to) return;
  auto owned = std::move(list[from]);
  // The target index counts positions after the removal: moving A from 0 to 2 in A B C D leaves B
  // C D, then gives B C A D.
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(owned));
  ++hierarchy_version_;
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

// An empty path returns this transform itself. At each level the first child with the name wins,
// and a later namesake is not tried if the rest of the path fails.
Transform* Transform::Find(std::string_view path) const {
  const Transform* t = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const auto& child : t->children_) {
      if (child->name() == part) {
        next = &child->transform();
        break;
      }
    }
    if (!next) return nullptr;
    t = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

}  // namespace platform
