// CustomShadow: a UI image darkening one room of the map picture. The room
// lights up when the shadow goes: at once or faded over `duration`.
#pragma once

#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/ui/image.h"

namespace Game {

class CustomShadow : public platform::Component {
 public:
  // Seconds of the slow fade.
  float duration = 1;
  platform::Ref<platform::Image> _shadow;

  void Awake() override;

  // Colour (0, 0, 0, 0) at once.
  void QuickDeactivate();
  // Colour tweened to (0, 0, 0, 0) over `duration`.
  void SlowDeactivate();
};

}  // namespace Game
