/*
 * Keeps an item out of reach under a cover until the cover is tapped. The tap starts the leave,
 * then frees and arms the item at once, while the cover is still on its way. The callback of the
 * leave ends in OnGoAway, which destroys the cover if so configured.
 */
#include "game/hidden_objects/hiding_place.h"

#include "audio/audio_controller.h"
#include "game/hidden_objects/hidden_object.h"
#include "game/hidden_objects/ho_level.h"
#include "game/hidden_objects/ho_spawn.h"
#include "game/hidden_objects/i_removable.h"
#include "platform/object/game_object.h"
#include "platform/render/sprite_renderer.h"

namespace Game {

void HidingPlace::Awake() {
  _boxCollider2D = gameObject().GetComponent<platform::BoxCollider2D>();
  _spawn = gameObject().GetComponentInChildren<HOSpawn>(true);
}

void HidingPlace::Start() {
  if (HiddenObject* item = HeldItem()) item->SetInteractible(false);
}

void HidingPlace::OnTouchDown() {
  HOLevel::Searched(*this);
  GoAway();
}

bool HidingPlace::IsHasHO() const {
  return _spawn && _spawn->hiddenObject;
}

HiddenObject* HidingPlace::HeldItem() const {
  if (!IsHasHO()) return nullptr;
  HiddenObject* item = _spawn->hiddenObject.get();
  return item->IsFound() ? nullptr : item;
}

void HidingPlace::GoAway() {
  if (auto* removable = gameObject().GetComponent<IRemovable>()) {
    platform::Ref<HidingPlace> self(this);
    removable->GoAway([self] {
      if (self) self->OnGoAway();
    });
  }
  // The item has to be out of the cover's hierarchy before SetLayerConfiguration, which would put
  // its renderers on the leave layer too, and before the cover is destroyed, which would take the
  // item along.
  if (HiddenObject* item = HeldItem()) {
    if (HOLevel* level = HOLevel::Instance.get()) {
      item->transform().SetParent(&level->transform(), true);
    }
    item->SetInteractible(true);
  }
  SetLayerConfiguration();
  Kelto::Audio::AudioController::PlaySound("fly", Kelto::Audio::StreamGroup::FX);
}

void HidingPlace::SetLayerConfiguration() {
  const std::string layer = ToString(_layerSettings.layer);
  for (auto* r : gameObject().GetComponentsInChildren<platform::SpriteRenderer>(true)) {
    r->sortingLayerName(layer);
  }
}

void HidingPlace::OnGoAway() {
  // Two taps can produce two callbacks; the second must not destroy the object again.
  if (_destroyable && !gameObject().destroying()) platform::Destroy(&gameObject());
}

}  // namespace Game
