#include "ui/pointer_click_base.h"

#include "platform/object/game_object.h"

namespace Kelto {

void PointerClickBase::Awake() {
  selectable = gameObject().GetComponent<platform::Selectable>();
}

void PointerClickBase::OnPointerClick(const platform::PointerEventData& data) {
  // A control that was there and is gone counts as none.
  if (selectable && !selectable->IsInteractable()) return;
  Click(data);
}

PointerClickHandler& PointerClickHandler::OnClick(Listener listener) {
  click += std::move(listener);
  return *this;
}

void PointerClickHandler::Click(const platform::PointerEventData& eventData) {
  click.Invoke(eventData);
}

}  // namespace Kelto
