// CharacterEyesController: the eyes of a family character. `LookAt` makes the
// eye target chase a scene object (a fraction of the remaining way per
// physics step) and hands the eye bones to this component; `Restore` gives
// them back to the animation and brings the eye target home.
#pragma once

#include "game/characters/eyes_controller.h"
#include "platform/tween/tween.h"

namespace Game::Characters {

class CharacterEyesController : public EyesController {
 public:
  platform::Ref<platform::Transform> _lookTarget;
  float _controllSpeed = 0.1f;

  // Seconds the eye target needs to come back to rest.
  static constexpr float kRestoreDuration = 1.1111112f;

  // Looks at `target`; a non-zero `duration` restores after that many
  // seconds (unscaled). Returns `_controllSpeed + duration`.
  float LookAt(platform::Ref<platform::Transform> target, float duration);
  // Returns `_controllSpeed`.
  float Restore();

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  // A newer look cancels the pending restore of an older one and the
  // homing tween, so neither cuts it short or fights it.
  void CancelPending();

  platform::Tween restore_call_;
  platform::Tween home_tween_;
};

}  // namespace Game::Characters
