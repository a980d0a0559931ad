// Base of the controls a pointer operates (button, toggle, slider, input field).
//
// A control acts only while it is interactable: its own flag, and every
// canvas group above allows interaction. It tracks press and hover for the
// drawing of its target graphic.
#pragma once

#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/graphic.h"

namespace platform {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  bool interactable() const { return interactable_; }
  void interactable(bool v) { interactable_ = v; }
  // Own flag and canvas groups; false while not active and enabled.
  bool IsInteractable() const;
  // The graphic that shows the control's state (may be empty).
  Ref<Graphic> targetGraphic() const { return target_graphic_; }
  void targetGraphic(Ref<Graphic> g) { target_graphic_ = g; }

  SelectionState currentSelectionState() const;
  bool isPointerDown() const { return pointer_down_; }
  bool isPointerInside() const { return pointer_inside_; }
  bool hasSelection() const { return selected_; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerEnter(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnDisable() override;

 private:
  bool interactable_ = true;
  Ref<Graphic> target_graphic_;
  bool pointer_down_ = false;
  bool pointer_inside_ = false;
  bool selected_ = false;
};

}  // namespace platform
