#include "game/hidden_objects/period_controller.h"

#include "platform/loop/time.h"

namespace Game {

using platform::Time;

// Counting starts from the first frame, not from engine time 0, so a level
// created late does not fire at once.
void PeriodController::Start() {
  _time = Time::time();
}

void PeriodController::Update() {
  if (!_isEnabled) return;
  const float now = Time::time();
  if (now > _time + _period) {
    _time = now;
    OnPeriondEnd.Invoke();
  }
}

void PeriodController::Reset() {
  _time = Time::time();
}

void PeriodController::SwitchEnabled() {
  _time = Time::time();
  _isEnabled = !_isEnabled;
}

}  // namespace Game
