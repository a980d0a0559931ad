// A full-screen catcher that tells everyone when a canvas is locked (it is
// enabled) and when it is tapped.
#pragma once

#include "platform/object/component.h"
#include "platform/object/event.h"
#include "platform/ui/event_handlers.h"

namespace Kelto {

class CanvasBlocker : public platform::Component, public platform::IPointerClickHandler {
 public:
  static inline platform::Event<bool> OnCanvasLocked;
  static inline platform::Event<> OnClick;

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(const platform::PointerEventData& data) override;

  // Drops the listeners (fresh runs in tests).
  static void Reset();
};

}  // namespace Kelto

namespace Kelto::Linker {

class CanvasBlocker : public Kelto::CanvasBlocker {};

}  // namespace Kelto::Linker
