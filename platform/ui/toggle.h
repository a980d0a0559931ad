// An on/off control, optionally one of a ToggleGroup.
//
// The check mark (`graphic`) is shown through its renderer alpha, so it keeps
// its own colour and stays enabled.
#pragma once

#include "platform/object/event.h"
#include "platform/object/ref.h"
#include "platform/ui/selectable.h"

namespace platform {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Event<bool> onValueChanged;

  bool isOn() const { return is_on_; }
  // Raises onValueChanged when the value changes. In a group that does not
  // allow switching off, the toggle that is on cannot be switched off.
  void isOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  Ref<Graphic> graphic() const { return graphic_; }
  void graphic(Ref<Graphic> g);
  ToggleGroup* group() const { return group_.get(); }
  // Leaves the old group, joins the new one (nullptr: none).
  void group(ToggleGroup* g);

  void OnPointerClick(const PointerEventData& data) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void ShowState();

  bool is_on_ = false;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
};

}  // namespace platform
