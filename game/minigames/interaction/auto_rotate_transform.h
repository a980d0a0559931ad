// AutoRotateTransform: a turning thing (a shutter in the wind) that swings
// open and shut by itself: after a random `Delay` it turns, after the turn
// it turns back, and starts over. The cycle is a chain of QDOVirtual calls,
// so it ends when the scene's manager kills them; a tap still turns it.
#pragma once

#include "game/minigames/interaction/open_thing_by_touch.h"

namespace Game {

class AutoRotateTransform : public OpenThingByTouch {
 public:
  float _delayRangeMin = 0;
  float _delayRangeMax = 0;

  // Uniform in [_delayRangeMin, _delayRangeMax], drawn at every read.
  float Delay() const;

  void Awake() override;
  void Rotate();
};

}  // namespace Game
