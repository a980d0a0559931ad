/*
 * Routes pointer clicks through Press, so one interactable check gates both paths.
 */
#include "platform/ui/button.h"

namespace platform {

void Button::Press() {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
  Press();
}

}  // namespace platform
