#pragma once

#include <functional>

namespace Game {

// A cover's way of leaving when it is tapped (`HidingPlace`). One component
// implementing it sits on the cover's object.
class IRemovable {
 public:
  virtual ~IRemovable() = default;
  // Starts the leave; `onComplete` runs once the cover is gone.
  virtual void GoAway(std::function<void()> onComplete) = 0;
};

}  // namespace Game
