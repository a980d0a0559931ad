/*
 * Moves the pupils from the skeleton's updateLocal hook, within a small radius of their rest
 * positions. OnEnable records those rest positions, collects the bone handles and subscribes;
 * OnDisable unsubscribes and puts the eyes back. SetBonesControl switches the handles between
 * following the animation and overriding it, and the hook does nothing while control is off.
 */
#include "game/characters/eyes_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/time.h"
#include "platform/object/game_object.h"

namespace Game::Characters {

void EyesController::OnEnable() {
  _origins.clear();
  _eyeUtilityBones.clear();
  for (const auto& eye : _eyes) {
    // A missing eye still gets an entry, so that index i means the same eye in all three lists.
    _origins.push_back(eye ? eye->localPosition() : platform::Vec3{});
    platform::BoneHandle* handle =
        eye ? eye->gameObject().GetComponent<platform::BoneHandle>() : nullptr;
    _eyeUtilityBones.emplace_back(handle);
    // The handles start in the mode this controller is in.
    if (handle)
      handle->mode(_controlEyes ? platform::BoneHandle::Mode::Override
                                : platform::BoneHandle::Mode::Follow);
  }
  bound_ = skeletonAnimation
               ? skeletonAnimation
               : platform::Ref<platform::SkeletonAnimation>(
                     gameObject().GetComponentInParent<platform::SkeletonAnimation>());
  if (bound_)
    bound_->updateLocal.Add(platform::Delegate<void(platform::SkeletonAnimation&)>::Bind(
        this, &EyesController::OnBoneConstraints));
}

void EyesController::OnDisable() {
  // bound_ remembers the skeleton actually subscribed to, so changing skeletonAnimation while
  // enabled does not misdirect the removal.
  if (bound_)
    bound_->updateLocal.Remove(platform::Delegate<void(platform::SkeletonAnimation&)>::Bind(
        this, &EyesController::OnBoneConstraints));
  bound_.Reset();
  for (size_t i = 0; i < _eyes.size() && i < _origins.size(); ++i)
    if (_eyes[i]) _eyes[i]->localPosition(_origins[i]);
}

void EyesController::SetBonesControl(bool value) {
  if (_controlEyes == value) return;
  for (const auto& handle : _eyeUtilityBones)
    if (handle)
      handle->mode(value ? platform::BoneHandle::Mode::Override
                         : platform::BoneHandle::Mode::Follow);
  _controlEyes = value;
}

void EyesController::OnBoneConstraints(platform::SkeletonAnimation& skeleton) {
  if (!_controlEyes || !_eyesTarget) return;
  platform::Vec3 d = _eyesTarget->position() - transform().TransformPoint(_centerPoint);
  // Nearer than 1 unit the offset shrinks with distance: at 0.5 the pupil goes half the radius,
  // 0.05 by default. From 1 unit on it goes the full 0.1.
  if (d.Length() > 1) d = d.Normalized();
  // World units per skeleton unit: the pupils keep their reach at any size.
  const float position_scale = std::abs(skeleton.transform().lossyScale().y);
  // At scale 1 and a 0.02-second frame, a pupil moves at most 0.2 units.
  const float max_step = position_scale * _speed * platform::Time::deltaTime();
  for (size_t i = 0; i < _eyes.size() && i < _origins.size(); ++i) {
    platform::Transform* eye = _eyes[i].get();
    if (!eye) continue;
    // Rest positions are stored in parent space and converted every frame, so the pupils stay with
    // a moving head.
    const platform::Vec3 origin =
        eye->parent() ? eye->parent()->TransformPoint(_origins[i]) : _origins[i];
    const platform::Vec3 goal = origin + d * (_radius * position_scale);
    eye->position(platform::Vec3::MoveTowards(eye->position(), goal, max_step));
  }
}

}  // namespace Game::Characters
