/*
 * Holds an on/off flag and keeps it in step with an optional group. Clicks and both setters go
 * through Set, which consults the group before the check mark is redrawn and the event raised.
 */
#include "platform/ui/toggle.h"

#include "platform/ui/toggle_group.h"

namespace platform {

void Toggle::graphic(Ref<Graphic> g) {
  graphic_ = g;
  ShowState();
}

void Toggle::group(ToggleGroup* g) {
  if (group_.get() == g) return;
  if (ToggleGroup* old = group_.get()) old->Unregister(*this);
  group_ = Ref<ToggleGroup>(g);
  // While inactive only the reference is stored; OnEnable registers the toggle later.
  if (g && isActiveAndEnabled()) {
    g->Register(*this);
    if (is_on_) g->NotifyToggleOn(*this);
  }
}

void Toggle::Set(bool value, bool notify) {
  if (is_on_ == value) return;
  is_on_ = value;
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // The flag is already overwritten, so AnyTogglesOn no longer counts this toggle: false means
    // it was the last one on.
    if (is_on_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
      // Switching the last one off is refused: it stays on, and nothing changed.
      bool refused = !value;
      is_on_ = true;
      // The others go off, and raise their events, before this toggle raises its own.
      g->NotifyToggleOn(*this, notify);
      if (refused) {
        ShowState();
        return;
      }
    }
  }
  ShowState();
  if (notify) onValueChanged.Invoke(is_on_);
}

void Toggle::ShowState() {
  if (Graphic* g = graphic_.get()) g->rendererAlpha(is_on_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  isOn(!is_on_);
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = group_.get()) {
    g->Register(*this);
    if (is_on_ && g->isActiveAndEnabled()) g->NotifyToggleOn(*this);
  }
  ShowState();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  // The reference to the group stays, so OnEnable can join it again.
  if (ToggleGroup* g = group_.get()) g->Unregister(*this);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.get()) g->Unregister(*this);
}

}  // namespace platform
