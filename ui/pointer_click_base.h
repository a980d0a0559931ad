// Tap-handling components.
//
// `PointerClickBase` turns a tap on its object into `Click(eventData)`, unless
// the object's selectable control (a button, a toggle) is there and not
// interactable. `PointerClickHandler` raises its `click` event with the tap.
#pragma once

#include "platform/object/component.h"
#include "platform/object/event.h"
#include "platform/object/ref.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/selectable.h"

namespace Kelto {

class PointerClickBase : public platform::Component, public platform::IPointerClickHandler {
 public:
  // Taken when the component is created; empty when the object has none.
  platform::Ref<platform::Selectable> selectable;

  virtual void Click(const platform::PointerEventData& eventData) = 0;

  void Awake() override;
  void OnPointerClick(const platform::PointerEventData& data) override;
};

class PointerClickHandler : public PointerClickBase {
 public:
  using Listener = platform::Delegate<void(const platform::PointerEventData&)>;

  platform::Event<const platform::PointerEventData&> click;

  // Adds `listener` to `click`; returns this handler for chaining.
  PointerClickHandler& OnClick(Listener listener);
  void Click(const platform::PointerEventData& eventData) override;
};

}  // namespace Kelto

namespace Kelto::Linker {

class PointerClickHandler : public Kelto::PointerClickHandler {};

}  // namespace Kelto::Linker
