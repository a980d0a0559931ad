// A push button: a click while interactable raises onClick.
#pragma once

#include "platform/object/event.h"
#include "platform/ui/selectable.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  // What a click does (also for code that presses the button itself);
  // nothing while not interactable.
  void Press();
  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace platform
