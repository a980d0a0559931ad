// TransformPulsationEffect: a UI element (a button, a badge) that pulses now
// and then: after a random pause it shrinks, swells and settles, `_loops`
// times, and the next pause begins. The pauses are QDOVirtual calls, so the
// pulsing ends with the scene's tracked calls. A pause shorter than the
// pulsation lets two sequences overlap: scenes keep the pauses longer.
#pragma once

#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/tween/sequence.h"

namespace Game {

class TransformPulsationEffect : public platform::Component {
 public:
  static constexpr float pv = 0.06f;
  static constexpr float pusl_duration = 0.2f;

  // The element's transform (its rectangle's scale lives there); default own.
  platform::Ref<platform::Transform> _transform;
  float _delayRangeMin = 0;
  float _delayRangeMax = 0;
  int _loops = 1;
  platform::Vec3 _startScale{1, 1, 1};
  platform::Vec3 _pulsationValue{pv, pv, pv};
  platform::Sequence _sequence;

  void Awake() override;
  void Pulsation();
  void ActivePulsation();
};

}  // namespace Game
