/*
 * Passes the touch hooks of an object's 2D collider on as events and switches that collider, doing
 * nothing when the object has none.
 */
#include "game/minigames/interaction/mouse_event_handler.h"

#include "platform/object/game_object.h"

namespace Game {

void MouseEventHandler::Awake() {
  _collider = gameObject().GetComponent<platform::Collider2D>();
}

void MouseEventHandler::OnTouchDown() {
  MouseDown.Invoke();
}

void MouseEventHandler::OnTouchUp() {
  MouseUp.Invoke();
}

void MouseEventHandler::SetActive(bool v) {
  if (_collider) _collider->enabled(v);
}

}  // namespace Game
