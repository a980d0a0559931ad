#pragma once

#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/tween/sequence.h"

namespace Game::UI {

// A button that calls for attention: two quick punches of its scale, a pause,
// and again, for as long as the button lives.
class ButtonPulsation : public platform::Component {
 public:
  float _scaleDelta = 0.5f;
  float _puslsationInterval = 1.0f;
  float _puslsationDuration = 0.3f;
  bool _startPulseOnAwake = true;
  platform::Vec3 _targetScale;
  platform::Sequence _scaleSequence;

  // Starting again ends the running pulse at the end of its loop first (the
  // scale is back at rest), so pulses never pile up.
  void StartPulsation();

  void Start() override;
  void OnDestroy() override;
};

}  // namespace Game::UI
