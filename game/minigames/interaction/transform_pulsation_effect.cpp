/*
 * Keeps a transform pulsing through a chain of delayed calls, each of which starts one pulsation
 * and books the next.
 */
#include "game/minigames/interaction/transform_pulsation_effect.h"

#include "game/helpers/qdo_virtual.h"
#include "platform/base/random.h"
#include "platform/tween/tweens.h"

namespace Game {

void TransformPulsationEffect::Awake() {
  if (!_transform) _transform = transform();
  Pulsation();
}

void TransformPulsationEffect::Pulsation() {
  platform::Ref<TransformPulsationEffect> self(this);
  Helpers::QDOVirtual::DelayedCall(
      platform::Random::Range(_delayRangeMin, _delayRangeMax),
      [self] {
        // Returning here ends the chain, since nothing else books another call.
        if (!self) return;
        self->ActivePulsation();
        // The next pause counts from the start of this pulsation, not its end. Two loops last 2 x
        // 4 x 0.2 = 1.6 s, so `_delayRangeMin` has to be longer than that.
        self->Pulsation();
      },
      true);
}

void TransformPulsationEffect::ActivePulsation() {
  if (!_transform) return;
  platform::Transform& t = *_transform;
  auto step = [&t](platform::Vec3 to) {
    return platform::ScaleTo(t, to, pusl_duration).SetEase(platform::Ease::Linear);
  };
  _sequence = platform::Tweens::Sequence();
  _sequence.Append(step(_startScale - _pulsationValue))
      .Append(step(_startScale))
      .Append(step(_startScale + _pulsationValue))
      .Append(step(_startScale));
  _sequence.SetLoops(_loops, platform::LoopType::Restart).SetTarget(&t);
}

}  // namespace Game
