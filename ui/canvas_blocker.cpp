/*
 * Forwards the component's enable, disable and click callbacks to static events, so listeners need
 * no blocker instance.
 */
#include "ui/canvas_blocker.h"

namespace Kelto {

void CanvasBlocker::OnEnable() {
  OnCanvasLocked.Invoke(true);
}

void CanvasBlocker::OnDisable() {
  OnCanvasLocked.Invoke(false);
}

void CanvasBlocker::OnPointerClick(const platform::PointerEventData&) {
  OnClick.Invoke();
}

void CanvasBlocker::Reset() {
  OnCanvasLocked.Clear();
  OnClick.Clear();
}

}  // namespace Kelto
