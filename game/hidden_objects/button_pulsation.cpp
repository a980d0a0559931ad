/*
 * Runs a looping scale punch on its object: the start hook works out the punch size, and each call
 * of StartPulsation replaces the sequence held in `_scaleSequence`.
 */
#include "game/hidden_objects/button_pulsation.h"

#include "platform/object/transform.h"
#include "platform/tween/tweens.h"

namespace Game::UI {

namespace {
constexpr int kPunchVibrato = 2;
constexpr float kPunchElasticity = 1.0f;
constexpr int kPunchesPerPulse = 2;
}  // namespace

void ButtonPulsation::Start() {
  // Worked out once, so a later change of `_scaleDelta` does not reach the pulse; 0.5 gives (0.5,
  // 0.5, 0.5).
  _targetScale = platform::Vec3::One() * _scaleDelta;
  if (_startPulseOnAwake) StartPulsation();
}

void ButtonPulsation::StartPulsation() {
  _scaleSequence.Kill(true);
  platform::Sequence seq = platform::Tweens::Sequence();
  seq.Append(platform::PunchScale(transform(), _targetScale, _puslsationDuration, kPunchVibrato,
                                  kPunchElasticity)
                 .SetLoops(kPunchesPerPulse));
  seq.AppendInterval(_puslsationInterval);
  seq.SetLoops(-1).SetTarget(this).SetOwner(this);
  _scaleSequence = seq;
}

void ButtonPulsation::OnDestroy() {
  _scaleSequence.Kill();
}

}  // namespace Game::UI
