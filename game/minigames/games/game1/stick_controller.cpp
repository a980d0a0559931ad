/*
 * Extends the base drag with a change of drawing layer at its start and end, and with the
 * hand-over to Brumo when the stick is placed.
 */
#include "game/minigames/games/game1/stick_controller.h"

#include "platform/object/game_object.h"

namespace Game::Game1 {

void StickController::Awake() {
  SimpleDragController::Awake();
  // A renderer set beforehand is kept. If none is found either, `SetLayer` does nothing.
  if (!_spriteRenderer) _spriteRenderer = gameObject().GetComponent<platform::SpriteRenderer>();
}

void StickController::CheckDragStart() {
  SimpleDragController::CheckDragStart();
  SetLayer(drag_sorting_layer, drag_sorting_order);
}

void StickController::CheckDragEnd(bool success) {
  SimpleDragController::CheckDragEnd(success);
  SetLayer(rest_sorting_layer, rest_sorting_order);
}

void StickController::OnDragComplete() {
  // With no Brumo the hand-over is skipped, but the base call below still runs, so whatever waits
  // for the drop can go on.
  if (_characters && _characters->BrumoModel) {
    Characters::BrumoCharacterModel& brumo = *_characters->BrumoModel;
    brumo.TakeObject(platform::Ref<platform::GameObject>(gameObject()), brumo.HandLeftBone(), true);
  }
  SimpleDragController::OnDragComplete();
}

void StickController::SetLayer(const std::string& layer, int order) {
  if (!_spriteRenderer) return;
  _spriteRenderer->sortingLayerName(layer);
  _spriteRenderer->sortingOrder(order);
}

}  // namespace Game::Game1
