// IOpenThingBy: a door or lid the games open, whatever way it moves. It is
// not a scene object itself; hold the component and reach the interface
// through it (`dynamic_cast` from the `MouseEventHandler`).
#pragma once

#include "platform/object/event.h"

namespace Game {

class IOpenThingBy {
 public:
  platform::Event<> Opened;
  platform::Event<> Closed;

  virtual ~IOpenThingBy() = default;
  virtual void SetActive(bool v) = 0;
};

}  // namespace Game
