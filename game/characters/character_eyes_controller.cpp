/*
 * Chases a looked-at object with the eye target once per physics step, while the base class turns
 * the pupils towards that eye target. LookAt and Restore both begin by cancelling what is pending,
 * so at most one delayed restore and one homing tween are held. Restore also ends the chase, which
 * leaves the homing tween as the only thing here moving the eye target.
 */
#include "game/characters/character_eyes_controller.h"

#include <algorithm>

#include "game/helpers/qdo_virtual.h"
#include "platform/tween/tween_manager.h"

namespace Game::Characters {

using Helpers::QDOVirtual;

void CharacterEyesController::OnEnable() {
  EyesController::OnEnable();
  _controllSpeed = 0.1f;
}

void CharacterEyesController::OnDisable() {
  CancelPending();
  EyesController::OnDisable();
}

float CharacterEyesController::LookAt(platform::Ref<platform::Transform> target, float duration) {
  CancelPending();
  _lookTarget = std::move(target);
  SetBonesControl(true);
  // With a zero duration nothing is scheduled, and the look holds until Restore or another LookAt.
  if (duration != 0) {
    platform::Ref<CharacterEyesController> self(this);
    restore_call_ = QDOVirtual::DelayedCall(duration, [self] {
      if (!self) return;
      self->restore_call_ = {};  // firing: nothing to cancel
      self->Restore();
    });
  }
  // At speed 0.1 a two-second look returns 2.1.
  return _controllSpeed + duration;
}

float CharacterEyesController::Restore() {
  CancelPending();
  SetBonesControl(false);
  _lookTarget.Reset();
  if (_eyesTarget)
    home_tween_ =
        platform::TweenManager::Get().MoveLocal(*_eyesTarget, platform::Vec3{}, kRestoreDuration);
  return _controllSpeed;
}

void CharacterEyesController::FixedUpdate() {
  if (!_controlEyes || !_lookTarget || !_eyesTarget) return;
  platform::Transform& eyes_target = *_eyesTarget;
  const platform::Vec3 world = _lookTarget->position();
  // The look target in the space the eye target's local position lives in.
  const platform::Vec3 p =
      eyes_target.parent() ? eyes_target.parent()->InverseTransformPoint(world) : world;
  if (platform::Vec3::Approximately(p, eyes_target.position())) return;
  // Each step covers a fraction of what remains: at 0.1, a gap of 1 shrinks to 0.9, then 0.81. The
  // clamp keeps a speed above 1 from overshooting.
  eyes_target.localPosition(
      platform::Vec3::Lerp(eyes_target.localPosition(), p, std::clamp(_controllSpeed, 0.0f, 1.0f)));
}

void CharacterEyesController::CancelPending() {
  if (restore_call_.IsActive()) restore_call_.Kill();
  if (home_tween_.IsActive()) home_tween_.Kill();
  restore_call_ = {};
  home_tween_ = {};
}

}  // namespace Game::Characters
