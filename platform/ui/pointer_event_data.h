// What a pointer handler is told about the pointer.
#pragma once

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"

namespace platform {

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;       // screen pixels, origin bottom-left
  Vec2 delta;          // since the previous event of this pointer
  Vec2 pressPosition;  // where the press began
  // The object under the pointer now (the hit graphic's object).
  Ref<GameObject> pointerCurrentRaycast;
  // The object the pointer entered (the hit object; enter handlers are found
  // from it upward).
  Ref<GameObject> pointerEnter;
  // The object that took the press (the down handler, else the click
  // handler), and the raw hit at press time.
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  // The object that receives the drag events.
  Ref<GameObject> pointerDrag;
  bool dragging = false;
  // Cleared when a drag that another object receives begins: no click then.
  bool eligibleForClick = false;
  int clickCount = 0;
  // A handler that consumed the event (informational).
  bool used = false;
  void Use() { used = true; }
};

}  // namespace platform
