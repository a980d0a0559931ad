#pragma once

#include "platform/object/component.h"
#include "platform/object/event.h"

namespace Game {

// Raises `OnPeriondEnd` each time `_period` seconds of engine time pass
// without a Reset while enabled; the hidden-object manager drives its idle
// hint with it (switched on at set-up, reset on every find, off at the end).
class PeriodController : public platform::Component {
 public:
  void Start() override;
  void Update() override;

  void Reset();
  // Also restarts the count, so switching on never fires at once.
  void SwitchEnabled();
  bool IsEnabled() const { return _isEnabled; }

  float period() const { return _period; }
  void period(float seconds) { _period = seconds; }
  // The scene's starting state (before the first frame).
  void isEnabled(bool value) { _isEnabled = value; }

  platform::Event<> OnPeriondEnd;

 private:
  float _period = 10;
  float _time = 0;
  bool _isEnabled = false;
};

}  // namespace Game
