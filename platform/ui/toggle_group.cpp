/*
 * Enforces the one-on rule by writing the other toggles' flags directly. Loops walk a copy of the
 * list, so a listener that registers or removes a toggle does not change the sequence being
 * walked.
 */
#include "platform/ui/toggle_group.h"

#include <algorithm>

#include "platform/ui/toggle.h"

namespace platform {

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& t : toggles_) {
    if (t) out.push_back(t.get());
  }
  return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles()) {
    if (t->isOn()) out.push_back(t);
  }
  return out;
}

bool ToggleGroup::AnyTogglesOn() const {
  return !ActiveToggles().empty();
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  for (Toggle* t : toggles()) {
    if (t == &toggle || !t->isOn()) continue;
    // Off directly: going through Set would bounce back into the group.
    t->is_on_ = false;
    // Flag and check mark change before the event, so a listener already sees this toggle off.
    t->ShowState();
    if (notify) t->onValueChanged.Invoke(false);
  }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  for (Toggle* t : toggles()) {
    if (!t->isOn()) continue;
    t->is_on_ = false;
    t->ShowState();
    if (notify) t->onValueChanged.Invoke(false);
  }
}

void ToggleGroup::EnsureValidState() {
  std::vector<Toggle*> on = ActiveToggles();
  if (on.size() > 1) {
    // Registration order decides: with B and C on among A, B and C, B stays on.
    NotifyToggleOn(*on.front());
  } else if (on.empty() && !allow_switch_off_) {
    std::vector<Toggle*> all = toggles();
    if (!all.empty()) all.front()->isOn(true);
  }
}

void ToggleGroup::Register(Toggle& t) {
  // Sweeps out references that have gone empty; the search below then lets a toggle register twice
  // and still keep its one place.
  std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
  Ref<Toggle> r(&t);
  if (std::find(toggles_.begin(), toggles_.end(), r) == toggles_.end()) toggles_.push_back(r);
}

// Both OnDisable and OnDestroy call this; a second call finds no match and changes nothing for
// that toggle.
void ToggleGroup::Unregister(Toggle& t) {
  Ref<Toggle> r(&t);
  std::erase_if(toggles_, [&](const Ref<Toggle>& x) { return !x || x == r; });
}

}  // namespace platform
