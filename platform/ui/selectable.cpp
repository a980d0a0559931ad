/*
 * Event handlers keep separate flags for press, hover and selection, and one query reduces them to
 * a single state when asked. Nothing is cached, so a change in a canvas group shows at the next
 * query.
 */
#include "platform/ui/selectable.h"

#include "platform/object/game_object.h"
#include "platform/ui/canvas_group.h"

namespace platform {

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
  // The first match wins: a control both pressed and selected reads as Pressed.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointer_down_) return SelectionState::Pressed;
  if (selected_) return SelectionState::Selected;
  if (pointer_inside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (IsInteractable()) pointer_down_ = true;
}
void Selectable::OnPointerUp(const PointerEventData&) {
  pointer_down_ = false;
}
void Selectable::OnPointerEnter(const PointerEventData&) {
  pointer_inside_ = true;
}
void Selectable::OnPointerExit(const PointerEventData&) {
  pointer_inside_ = false;
}
void Selectable::OnSelect() {
  selected_ = true;
}
void Selectable::OnDeselect() {
  selected_ = false;
}
void Selectable::OnDisable() {
  // Cleared so a control disabled in mid-press does not read as Pressed once enabled again.
  pointer_down_ = pointer_inside_ = false;
}

}  // namespace platform
