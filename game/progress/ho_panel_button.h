// HOPanelButton: opens or closes the map's hidden-object panel. `Click` is
// raised by a press of its UI button and by `ButtonClick()` from code (the
// autorun). `ActivePulsation()` makes it breathe yellow and green, the map's
// invitation once every level is completed.
#pragma once

#include "platform/base/math.h"
#include "platform/object/event.h"
#include "platform/object/ref.h"
#include "platform/tween/sequence.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/button_click_handler.h"

namespace Game {

class HOPanelButton : public Kelto::ButtonClickHandler {
 public:
  static constexpr float pusl_duration = 0.3f;

  platform::Event<> Click;
  platform::Ref<platform::Image> _image;
  platform::Ref<platform::RectTransform> _transform;
  platform::Vec3 _startScale{1, 1, 1};
  platform::Vec3 _pulsationValue{0.1f, 0.1f, 0.1f};
  platform::Sequence _sequence;

  void Awake() override;
  void OnDestroy() override;
  void OnButtonClick() override;

  void ButtonClick();
  void ActivePulsation();
};

}  // namespace Game
