// PlayerActivity: "the player is doing something" for the hint helpers.
// Raised by interactions that take time (a drag in progress); the scene's
// game helper listens and restarts its current countdown. Main thread only.
#pragma once

#include "platform/object/event.h"

namespace Game {

class PlayerActivity {
 public:
  // Listeners bound to a destroyed component are skipped and dropped.
  static inline platform::Event<> OnActivity;

  static void PlayerIsActive() { OnActivity.Invoke(); }
};

}  // namespace Game
