/*
 * Turns a thing between two angles on a tap, flipping `_isOpen` before `Opened` or `Closed` goes
 * out, so listeners already read the new state.
 */
#include "game/minigames/interaction/open_thing_by_touch.h"

#include "platform/tween/tweens.h"

namespace Game {

void OpenThingByTouch::Awake() {
  MouseEventHandler::Awake();
  if (!_thing) _thing = transform();
}

void OpenThingByTouch::OnTouchDown() {
  MouseDown.Invoke();
  Open();
}

float OpenThingByTouch::Open() {
  // With 0.4 s, a tap 0.1 s into a turn changes nothing, yet `AfterOpen` is raised at 0.4 and
  // again at 0.5 s.
  if (!_tween.IsActive() && _thing) {
    _soundController.PlaySound(_sound);
    const float angle = _isOpen ? _closeAngle : _openAngle;
    const float z = _thing->localPosition().z;
    const platform::Vec3 euler =
        _openBy == Axis::X ? platform::Vec3{angle, 0, z} : platform::Vec3{0, angle, z};
    _tween = platform::RotateLocalTo(*_thing, euler, _moveDuration, platform::RotateMode::Fast);
    _isOpen = !_isOpen;
    if (_isOpen)
      OnOpen();
    else
      OnClose();
  }
  // The object may be gone when the delay ends, so the call tests its `Ref` first.
  platform::Ref<OpenThingByTouch> self(this);
  platform::Tweens::DelayedCall(
      _moveDuration,
      [self] {
        if (self) self->AfterOpen.Invoke();
      },
      true);
  return _moveDuration;
}

void OpenThingByTouch::OnOpen() {
  Opened.Invoke();
}

void OpenThingByTouch::OnClose() {
  Closed.Invoke();
}

}  // namespace Game
