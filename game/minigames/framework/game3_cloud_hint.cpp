/*
 * Ties each draggable's completion to hiding its pictures. The name is read when the drop
 * completes, not when the listener is added.
 */
#include "game/minigames/framework/game3_cloud_hint.h"

namespace Game {

void Game3CloudHint::OnEnable() {
  platform::Ref<Game3CloudHint> self(this);
  for (const DragObject& drag : _dragObjects) {
    // An entry without a subscribe function is passed over, as calling an empty std::function
    // throws.
    if (!drag.subscribe) continue;
    platform::Ref<platform::GameObject> object = drag.object;
    drag.subscribe([self, object] {
      if (self && object) self->HideItem(*object);
    });
  }
}

void Game3CloudHint::HideItem(const platform::GameObject& dragObject) {
  HideItem(dragObject.name());
}

void Game3CloudHint::HideItem(const std::string& name) {
  for (const auto& hint : _hintObjects)
    if (hint && hint->name() == name) hint->SetActive(false);
}

}  // namespace Game
