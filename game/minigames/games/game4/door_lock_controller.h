// DoorLockController: the handle of game 4's door, which a child cannot
// work. A tap only rattles it: a punch of its local position down by
// `down_position` over `move_duration` (one vibration, full elasticity),
// which later taps cannot restart while it runs. It goes down for good only
// through the script (`OpepLock`), when Dadedu hooks it with the fire iron.
//
// The lock's rest local y must be 0: the script moves it to `down_position`
// absolutely, so the scene gives the handle a mount at its spot.
#pragma once

#include "platform/object/component.h"
#include "platform/tween/tween.h"

namespace Game::Game4 {

class DoorLockController : public platform::Component {
 public:
  static constexpr float move_duration = 0.4f;
  static constexpr float down_position = -0.17f;

  // The rattle, and also the way down: the lock is busy while either runs,
  // so a tap cannot start a rattle from halfway down and leave it there.
  platform::Tween _tryLockTween;

  // A tap (on the lock's own collider).
  void OnTouchDown() override { TryLock(); }

  // Rattles the lock unless it is still moving.
  void TryLock();
  // Presses the lock down to `down_position`.
  void OpepLock();
};

}  // namespace Game::Game4
