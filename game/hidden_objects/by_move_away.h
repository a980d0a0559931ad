#pragma once

#include <functional>

#include "game/hidden_objects/i_removable.h"
#include "platform/base/math.h"
#include "platform/object/component.h"

namespace Game {

// A cover that flies to a fixed world position.
class ByMoveAway : public platform::Component, public IRemovable {
 public:
  platform::Vec3 _targetPosition;
  float _duration = 1;

  // Moves with the tweening library's default easing; `onComplete` runs at
  // the end of the move.
  void GoAway(std::function<void()> onComplete) override;
};

}  // namespace Game
