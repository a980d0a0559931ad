/*
 * Adds the visible side of dragging by listening to the base's own events. Creation records the
 * sprite's flips, layer and order as the home look; a drag start applies the drag look, and the
 * end of the drag, the flight home and the landing bring back or keep parts of it. The listeners
 * exist only while the component is enabled, so when it is disabled the base's events raise no
 * StartDrag, EndDrag or DragComplete here.
 */
#include "game/minigames/interaction/drag_n_drop_3s_simple.h"

namespace Game {

void DragNDrop3SSimple::Awake() {
  DragNDrop3S::Awake();
  if (!_movableSpriteRenderer)
    _movableSpriteRenderer = gameObject().GetComponent<platform::SpriteRenderer>();
  // The home look is recorded only here; assigning another renderer later does not record it
  // again.
  if (_movableSpriteRenderer) {
    _flipXDefault = _movableSpriteRenderer->flipX();
    _flipYDefault = _movableSpriteRenderer->flipY();
    _defaultSortingLayer = _movableSpriteRenderer->sortingLayerName();
    _defaultOrderLayer = _movableSpriteRenderer->sortingOrder();
  }
  if (_otherSortingLayer && _onDragSortingLayer.empty()) _onDragSortingLayer = _defaultSortingLayer;
}

void DragNDrop3SSimple::OnEnable() {
  DragStart += platform::Bind<void()>(this, &DragNDrop3SSimple::CheckDragStart);
  DragEnd += platform::Bind<void(bool)>(this, &DragNDrop3SSimple::CheckDragEnd);
  ToTargetMoved += platform::Bind<void()>(this, &DragNDrop3SSimple::OnToTargetMoved);
}

void DragNDrop3SSimple::OnDisable() {
  DragStart -= platform::Bind<void()>(this, &DragNDrop3SSimple::CheckDragStart);
  DragEnd -= platform::Bind<void(bool)>(this, &DragNDrop3SSimple::CheckDragEnd);
  ToTargetMoved -= platform::Bind<void()>(this, &DragNDrop3SSimple::OnToTargetMoved);
}

void DragNDrop3SSimple::CheckDragStart() {
  StartDrag.Invoke();
  if (_useSacleEffect) ScaleEffect(nullptr);
  // Passing false is not idle: it puts back the home flips, undoing a flip kept from an earlier
  // drop.
  FlipMovableSprite(_flipSprite);
  ChangeOrderLayer(true);
}

void DragNDrop3SSimple::CheckDragEnd(bool success) {
  EndDrag.Invoke();
  bool flip = false;
  if (success) {
    // Runs before the flips and layer change, so DragComplete listeners still see the drag look.
    OnDragComplete();
    flip = _keepFlipSpriteAfterDrop;
  }
  FlipMovableSprite(flip);
  // Decides for a successful drop; after a miss that starts a flight home, OnPositionRestored has
  // already put the layer back.
  if (_restoreOtherSortingLayer) ChangeOrderLayer(false);
}

void DragNDrop3SSimple::OnDragComplete() {
  DragComplete.Invoke();
  // Removes all listeners, so an object made active again needs AddDragComplete once more.
  if (_inactiveAfterDrop) DragComplete.Clear();
}

void DragNDrop3SSimple::OnToTargetMoved() {
  FlipMovableSprite(_keepFlipSpriteAfterDrop);
}

platform::Tween DragNDrop3SSimple::OnPositionRestored() {
  platform::Tween flight = DragNDrop3S::OnPositionRestored();
  // The home layer returns as the flight begins, not when it lands.
  ChangeOrderLayer(false);
  return flight;
}

void DragNDrop3SSimple::FlipMovableSprite(bool flip) {
  if (!_movableSpriteRenderer) return;
  platform::SpriteRenderer& r = *_movableSpriteRenderer;
  // _flipX and _flipY are absolute values, not a reversal: a sprite whose home flipX is true looks
  // the same with _flipX true.
  const bool x = flip ? _flipX : _flipXDefault;
  const bool y = flip ? _flipY : _flipYDefault;
  if (r.flipX() != x) r.flipX(x);
  if (r.flipY() != y) r.flipY(y);
}

void DragNDrop3SSimple::ChangeOrderLayer(bool v) {
  if (!_otherSortingLayer || !_movableSpriteRenderer) return;
  platform::SpriteRenderer& r = *_movableSpriteRenderer;
  r.sortingLayerName(v ? _onDragSortingLayer : _defaultSortingLayer);
  r.sortingOrder(v ? _onDragOrderLayer : _defaultOrderLayer);
}

}  // namespace Game
