#pragma once

#include <functional>

#include "game/hidden_objects/i_removable.h"
#include "platform/object/component.h"

namespace Game {

// A cover that hops off the bottom of the screen, two units to the left or
// to the right at random, in one jump of one second.
class ByJumpAway : public platform::Component, public IRemovable {
 public:
  static constexpr float kSideStep = 2;
  static constexpr float kBelowScreen = 4;
  static constexpr float kDuration = 1;
  // Height of the arc in world units (the library's jump power).
  static constexpr float kJumpPower = 3;

  void GoAway(std::function<void()> onComplete) override;
};

}  // namespace Game
