#pragma once

#include "platform/object/component.h"
#include "platform/object/event.h"
#include "platform/object/ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace Game {

// The hint button: a press is taken only when the button is ready; it then
// empties both pictures and refills them over `_reloadTime` seconds, and is
// ready again when the back picture is full. The pictures are the images of
// the object's first two children (back, question mark).
class ReloadingButton : public platform::Component {
 public:
  platform::Ref<platform::Button> _button;
  platform::Ref<platform::Image> _backImage;
  platform::Ref<platform::Image> _questionImage;
  bool _isReloaded = false;
  float _reloadTime = 5.0f;
  // An accepted press (the manager shows a hint).
  platform::Event<> OnClick;

  void Reload();
  bool IsReloaded() const { return _isReloaded; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Tween back_fill_;
  platform::Tween question_fill_;
};

}  // namespace Game
