// CloudHint: a thought bubble over a character showing what is needed. It
// lives at scale 0 until shown: it grows to 1 (0.3 s, out-quad) and then
// breathes between 1 and 1.15 (1 s each way) until hidden, when it shrinks
// linearly to 0 in 0.3 s from wherever it is. The tweens act on the bubble's
// own transform and die with it.
#pragma once

#include "platform/object/component.h"
#include "platform/tween/tween.h"

namespace Game {

class CloudHint : public platform::Component {
 public:
  static constexpr float appear_duration = 0.3f;
  static constexpr float breathe_scale = 1.15f;
  static constexpr float breathe_duration = 1;
  static constexpr float hide_duration = 0.3f;

  platform::Tween _scaleTween;
  platform::Tween _appearTween;
  platform::Tween _hideTween;

  // Running tweens are not stopped first (a hide in progress keeps going).
  void ShowCloudHint();
  void HideCloudHint();
  // Kills the three tweens without completing them.
  void StopTweens();

  void OnDestroy() override;
};

}  // namespace Game
