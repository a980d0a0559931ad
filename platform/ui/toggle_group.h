// At most one toggle of the group is on; without allowSwitchOff, exactly one
// (once the group has started and has any toggle).
#pragma once

#include <vector>

#include "platform/object/component.h"
#include "platform/object/ref.h"

namespace platform {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff() const { return allow_switch_off_; }
  void allowSwitchOff(bool v) { allow_switch_off_ = v; }

  // Registered toggles (live ones), in registration order.
  std::vector<Toggle*> toggles() const;
  std::vector<Toggle*> ActiveToggles() const;
  bool AnyTogglesOn() const;
  // Turns the others off (their change events fire when `notify`).
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  // Switches every toggle off, also when switching off is not allowed.
  void SetAllTogglesOff(bool notify = true);
  // With more than one on, keeps the first; without allowSwitchOff and none
  // on, switches the first on.
  void EnsureValidState();

  void Start() override { EnsureValidState(); }

 private:
  friend class Toggle;
  void Register(Toggle& t);
  void Unregister(Toggle& t);

  bool allow_switch_off_ = false;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace platform
