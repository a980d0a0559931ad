/*
 * Switches a drawer between shut and pulled out, keeping its pictures, its item and its position
 * in step with `_isOpened`. Opening also schedules the call that shuts it again. A touch on an
 * open drawer picks the item while one is left to find; otherwise it toggles.
 */
#include "game/hidden_objects/drawer.h"

#include "audio/audio_controller.h"
#include "game/helpers/qdo_virtual.h"
#include "game/hidden_objects/hidden_object.h"
#include "game/hidden_objects/ho_level.h"
#include "game/hidden_objects/ho_spawn.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"

namespace Game {

void Drawer::Awake() {
  _spawn = gameObject().GetComponentInChildren<HOSpawn>(true);
  _spriteRenderers.clear();
  if (auto* own = gameObject().GetComponent<platform::SpriteRenderer>()) {
    _spriteRenderers.emplace_back(own);
  }
  if (transform().childCount() > 0) {
    if (auto* first =
            transform().GetChild(0).gameObject().GetComponent<platform::SpriteRenderer>()) {
      _spriteRenderers.emplace_back(first);
    }
  }
}

void Drawer::Start() {
  ActivateElements();
  ShowItem();
}

void Drawer::OnDestroy() {
  Helpers::QDOVirtual::KillTween(_autoClose);
}

void Drawer::OnTouchDown() {
  HOLevel::Searched(*this);
  if (_isOpened) {
    // The tap goes straight to OnMouseDown, past the item's own collider check. The drawer stays
    // open and its pending closing still runs.
    if (HiddenObject* item = HeldItem()) {
      item->OnMouseDown();
      return;
    }
  }
  Open();
}

bool Drawer::IsHasHO() const {
  return _spawn && _spawn->hiddenObject;
}

HiddenObject* Drawer::HeldItem() const {
  if (!IsHasHO()) return nullptr;
  HiddenObject* item = _spawn->hiddenObject.get();
  return item->IsFound() ? nullptr : item;
}

void Drawer::ShowItem() {
  if (HiddenObject* item = HeldItem()) {
    item->SetInteractible(_isOpened);
    item->ActivateSpriteRenderers(_isOpened);
  }
}

void Drawer::Open() {
  _isOpened = !_isOpened;
  // A pending closing belongs to the previous state: left alive after a manual shut, it could
  // close a soon reopened drawer before its 2 s are over.
  Helpers::QDOVirtual::KillTween(_autoClose);
  _autoClose = {};
  ShowItem();
  const platform::Vec3 p = transform().localPosition();
  // Closing adds back what opening took off: with an offset of (0, 1, 0), y goes from 5 to 4 and
  // back to 5.
  transform().localPosition(_isOpened ? p - _openOffset : p + _openOffset);
  if (_isOpened) {
    platform::Ref<Drawer> self(this);
    // Through the scene's queue, so the closing dies with the scene.
    _autoClose = Helpers::QDOVirtual::DelayedCall(
        kAutoCloseDelay,
        [self] {
          if (self && self->_isOpened) self->Open();
        },
        true);
  }
  ActivateElements();
  Kelto::Audio::AudioController::PlaySound("drawer", Kelto::Audio::StreamGroup::FX);
}

void Drawer::ActivateElements() {
  for (auto& r : _spriteRenderers) {
    if (r) r->enabled(_isOpened);
  }
}

}  // namespace Game
