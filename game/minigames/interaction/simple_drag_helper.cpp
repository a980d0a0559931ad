/*
 * Ties one draggable to the countdown of its hint item. While enabled, it hears `Drag`, which
 * restarts the countdown, and `DragComplete`, which switches the item off. Acting for the player
 * goes through the controller, whose completion then ends the item in the same way as a real drop.
 */
#include "game/minigames/interaction/simple_drag_helper.h"

#include "game/characters/brumo_speech.h"
#include "game/minigames/interaction/simple_touch_helper.h"
#include "platform/object/delegate.h"
#include "platform/object/game_object.h"

namespace Game {

namespace {

platform::Delegate<void()> CompleteListener(SimpleDragHelper* h) {
  return platform::Bind<void()>(h, &SimpleDragHelper::DragComplete);
}
platform::Delegate<void()> ActivityListener(SimpleDragHelper* h) {
  return platform::Bind<void()>(h, &SimpleDragHelper::PlayerIsActive);
}

}  // namespace

void SimpleDragHelper::Awake() {
  if (!_dragController) _dragController = gameObject().GetComponent<SimpleDragController>();
}

void SimpleDragHelper::OnEnable() {
  // The listeners go to the controller held now, so one set later through `DragController(c)` is
  // heard only after the next enable.
  if (!_dragController) return;
  _dragController->DragComplete += CompleteListener(this);
  _dragController->Drag += ActivityListener(this);
}

void SimpleDragHelper::OnDisable() {
  if (!_dragController) return;
  _dragController->DragComplete -= CompleteListener(this);
  _dragController->Drag -= ActivityListener(this);
}

void SimpleDragHelper::OnShowTip() {
  AHelperItem::OnShowTip();
  SimpleTouchHelper::BrumoAsksFor(*this, _characters);
}

void SimpleDragHelper::DragComplete() {
  // Unsubscribed at once, so a further completion brings no second joy line until the item is
  // enabled again.
  if (_dragController) _dragController->DragComplete -= CompleteListener(this);
  if (_joyOnDrop && _characters && _characters->BrumoModel)
    _characters->BrumoModel->Talk(Speeches::BrumoSpeech::Joy());
  SetHelperActive(false);
}

void SimpleDragHelper::OnDoInstadePlayer() {
  if (_dragController) _dragController->DoInstadePlayer();
}

void SimpleDragHelper::PlayerIsActive() {
  RestoreTimer();
}

}  // namespace Game
