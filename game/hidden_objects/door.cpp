/*
 * Swings a door and decides when the item at its spawn can be tapped. A touch reports a search to
 * the level and toggles the state at once; the item's collider follows later, in the swing's
 * completion callback.
 */
#include "game/hidden_objects/door.h"

#include "audio/audio_controller.h"
#include "game/hidden_objects/hidden_object.h"
#include "game/hidden_objects/ho_level.h"
#include "game/hidden_objects/ho_spawn.h"
#include "platform/object/transform.h"
#include "platform/tween/tweens.h"

namespace Game {

void Door::Start() {
  if (HiddenObject* item = HeldItem()) item->SetInteractible(false);
}

void Door::OnTouchDown() {
  HOLevel::Searched(*this);
  Open();
}

bool Door::IsHasHO() const {
  return _spawn && _spawn->hiddenObject;
}

HiddenObject* Door::HeldItem() const {
  if (!IsHasHO()) return nullptr;
  HiddenObject* item = _spawn->hiddenObject.get();
  return item->IsFound() ? nullptr : item;
}

void Door::Open() {
  _isOpened = !_isOpened;
  // With an offset of 90, opening turns by 90; closing flips the offset to -90 and turns back. The
  // next opening then turns by -90 and its closing by 90.
  if (!_isOpened) _openOffset = _openOffset * -1.0f;
  auto swing = platform::Tweens::Sequence();
  swing.Append(platform::RotateLocalTo(transform(), transform().localEulerAngles() + _openOffset,
                                       _duration));
  platform::Ref<Door> self(this);
  swing.SetOwner(self).OnComplete([self] {
    if (!self) return;
    // Read when the swing ends: a tap during the swing has flipped the state.
    if (HiddenObject* item = self->HeldItem()) item->SetInteractible(self->_isOpened);
  });
  Kelto::Audio::AudioController::PlaySound("door", Kelto::Audio::StreamGroup::FX);
}

}  // namespace Game
