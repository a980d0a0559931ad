// Buttons that pause or resume the game through the pause manager.
#pragma once

#include "ui/button_click_handler.h"

namespace Kelto {

// Sets the pause to `pause` (set in the scene).
class PauseButton : public ButtonClickHandler {
 public:
  bool pause = false;
  void OnButtonClick() override;
};

class PauseToggleButton : public ButtonClickHandler {
 public:
  void OnButtonClick() override;
};

}  // namespace Kelto
