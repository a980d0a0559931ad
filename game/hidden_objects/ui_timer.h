#pragma once

#include <functional>

#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/tween/sequence.h"
#include "platform/ui/image.h"

namespace Game {

// The clock of a static level: the face fills and the hand turns once while
// the time runs, with a ticking loop ("clock", FX) that lasts exactly as long.
class UITimer : public platform::Component {
 public:
  static constexpr const char* kClockSound = "clock";
  static constexpr float kClockVolume = 0.5f;

  platform::Ref<platform::Transform> _arrow;
  platform::Ref<platform::Image> _fillArea;
  platform::Sequence _sequence;

  // `onEnd` runs when the time is up. A running timer is stopped first, so
  // two sequences never drive the hand and the old `onEnd` never runs.
  void StartTimer(float time, std::function<void()> onEnd);
  // Kills the sequence without its end callback and silences the ticking.
  void Stop();
  bool IsRunning() const { return _sequence.IsActive(); }

  // A scene left while the clock runs (a direct reload has no transition to
  // stop the effects) must not leave the ticking loop behind.
  void OnDestroy() override;
};

}  // namespace Game
