/*
 * Connects a component to the button or toggle on its own object. Prepare finds or creates the
 * control, and each Awake stores it and subscribes the virtual handler, so a derived class that
 * overrides Awake must call the base one to receive events.
 */
#include "ui/button_click_handler.h"

#include "platform/object/game_object.h"
#include "platform/render/animator.h"
#include "ui/rect_transform_utils.h"

namespace Kelto {

namespace {

// The shared creation step of the button and toggle components.
template <class Control>
Control& Prepare(platform::Component& self, bool center_pivot,
                 platform::Ref<platform::RectTransform>& rect) {
  platform::GameObject& object = self.gameObject();
  rect = object.GetComponent<platform::RectTransform>();
  Control* control = object.GetComponent<Control>();
  if (!control) control = &object.AddComponent<Control>();
  if (auto* animator = object.GetComponent<platform::Animator>()) animator->unscaledTime(true);
  // An object without a rectangle skips this and leaves `rect` null.
  if (center_pivot && rect) RectTransformUtils::CenterPivot(*rect);
  return *control;
}

}  // namespace

void ButtonClickHandler::Awake() {
  platform::Button& b = Prepare<platform::Button>(*this, center_pivot, rectTransform);
  button = &b;
  b.onClick += platform::Bind<void()>(this, &ButtonClickHandler::OnButtonClick);
}

void ToggleButton::Awake() {
  platform::Toggle& t = Prepare<platform::Toggle>(*this, center_pivot, rectTransform);
  toggle = &t;
  t.onValueChanged += platform::Bind<void(bool)>(this, &ToggleButton::OnValueChanged);
}

void ToggleButton::SetToggle(bool param) {
  // Until Awake has stored the control, this does nothing.
  if (toggle) toggle->isOn(param);
}

}  // namespace Kelto
