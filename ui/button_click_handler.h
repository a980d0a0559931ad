// Components driven by the object's UI button or toggle.
//
// When created they take the object's rectangle and control (adding the
// control when the object has none, so a template cannot leave them deaf),
// listen to it, make the object's animator run on unscaled time (buttons
// keep animating while the game is paused) and, with `center_pivot`, move the
// pivot to the centre without moving the rectangle.
#pragma once

#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"

namespace Kelto {

class ButtonClickHandler : public platform::Component {
 public:
  bool center_pivot = true;
  platform::Ref<platform::Button> button;
  platform::Ref<platform::RectTransform> rectTransform;

  virtual void OnButtonClick() = 0;

  void Awake() override;
};

class ToggleButton : public platform::Component {
 public:
  platform::Ref<platform::Toggle> toggle;
  platform::Ref<platform::RectTransform> rectTransform;
  bool center_pivot = true;

  virtual void OnValueChanged(bool value) = 0;
  // Sets the toggle; its change handler runs when the value changes.
  void SetToggle(bool param);

  void Awake() override;
};

}  // namespace Kelto
