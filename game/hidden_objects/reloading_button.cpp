/*
 * Turns button presses into OnClick events with a cooldown between them. Awake looks up the button
 * and pictures, Start subscribes Reload and marks the button ready, and Reload closes the gate,
 * starts the refill and raises the event. The end of the back fill, or of a plain delayed call,
 * opens the gate again.
 */
#include "game/hidden_objects/reloading_button.h"

#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/tween/component_tweens.h"
#include "platform/tween/tweens.h"

namespace Game {

namespace {
platform::Image* ChildImage(platform::Transform& t, int index) {
  // A missing child gives null, and Reload then works without that picture.
  if (index >= t.childCount()) return nullptr;
  return t.GetChild(index).gameObject().GetComponent<platform::Image>();
}
}  // namespace

void ReloadingButton::Awake() {
  _button = gameObject().GetComponent<platform::Button>();
  _backImage = ChildImage(transform(), 0);
  _questionImage = ChildImage(transform(), 1);
}

void ReloadingButton::Start() {
  if (_button) _button->onClick += platform::Bind<void()>(this, &ReloadingButton::Reload);
  _isReloaded = true;
}

void ReloadingButton::Reload() {
  if (!_isReloaded) return;
  _isReloaded = false;
  auto ready = [this] { _isReloaded = true; };
  if (_backImage) {
    _backImage->fillAmount(0);
    back_fill_ = platform::FillTo(*_backImage, 1.0f, _reloadTime)
                     .SetEase(platform::Ease::Linear)
                     .OnComplete(ready);
  } else {
    // Without its back picture the button must still come back.
    back_fill_ = platform::Tweens::DelayedCall(_reloadTime, ready, false).SetOwner(this);
  }
  if (_questionImage) {
    _questionImage->fillAmount(0);
    question_fill_ =
        platform::FillTo(*_questionImage, 1.0f, _reloadTime).SetEase(platform::Ease::Linear);
  }
  // Raised last, with _isReloaded already false, so a listener that calls Reload again during the
  // cooldown is turned away.
  OnClick.Invoke();
}

void ReloadingButton::OnDestroy() {
  back_fill_.Kill();
  question_fill_.Kill();
}

}  // namespace Game
