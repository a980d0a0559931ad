/*
 * Slides a thing between two local positions on a tap and reports the result when the slide
 * completes.
 */
#include "game/minigames/interaction/open_thing_by_touch_vector.h"

#include "platform/object/game_object.h"
#include "platform/tween/tweens.h"

namespace Game {

void OpenThingByTouchVector::Awake() {
  MouseEventHandler::Awake();
  if (!_thing) _thing = transform();
  // `_thing` may be another object, so this collider can differ from `_collider`, the one
  // `SetActive` switches.
  if (!_thingCollider && _thing)
    _thingCollider = _thing->gameObject().GetComponent<platform::Collider2D>();
}

void OpenThingByTouchVector::OnTouchDown() {
  MouseDown.Invoke();
  Open();
}

float OpenThingByTouchVector::Open() {
  if (_tween.IsActive() || !_thing) return _moveDuration;
  _soundController.PlaySound(_sound);
  const platform::Vec3 end = _isOpen ? _closed : _opened;
  // Flipped before the slide, so `IsOpen()` tells the new state while the thing still moves; the
  // completion reads the flag again to choose its event.
  _isOpen = !_isOpen;
  platform::Ref<OpenThingByTouchVector> self(this);
  _tween = platform::MoveLocalTo(*_thing, end, _moveDuration).OnComplete([self] {
    if (!self) return;
    if (self->_isOpen)
      self->OnOpen();
    else
      self->OnClose();
  });
  return _moveDuration;
}

void OpenThingByTouchVector::OnOpen() {
  Opened.Invoke();
}

void OpenThingByTouchVector::OnClose() {
  Closed.Invoke();
}

}  // namespace Game
