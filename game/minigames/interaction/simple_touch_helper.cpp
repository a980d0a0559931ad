/*
 * Runs the hint item of something to be tapped. While enabled, it waits for the handler's
 * `MouseUp`, and `Complete` then switches the item off and may let Brumo rejoice. The spoken tip
 * is a static method because the drag helper calls it with its own item and characters.
 */
#include "game/minigames/interaction/simple_touch_helper.h"

#include "game/characters/brumo_speech.h"
#include "game/characters/character_eyes_controller.h"
#include "platform/object/delegate.h"
#include "platform/object/game_object.h"

namespace Game {

using Speeches::BrumoSpeech;

void SimpleTouchHelper::Awake() {
  if (!_mouseHandler) _mouseHandler = gameObject().GetComponent<MouseEventHandler>();
}

void SimpleTouchHelper::OnEnable() {
  if (_mouseHandler)
    _mouseHandler->MouseUp += platform::Bind<void()>(this, &SimpleTouchHelper::Complete);
}

void SimpleTouchHelper::OnDisable() {
  if (_mouseHandler)
    _mouseHandler->MouseUp -= platform::Bind<void()>(this, &SimpleTouchHelper::Complete);
}

void SimpleTouchHelper::OnShowTip() {
  AHelperItem::OnShowTip();
  BrumoAsksFor(*this, _characters);
}

void SimpleTouchHelper::BrumoAsksFor(
    const AHelperItem& item, const platform::Ref<Characters::BrumoCharactersManager>& characters) {
  if (!characters || !characters->BrumoModel) return;
  auto& brumo = *characters->BrumoModel;
  // A line in progress drops the whole request, the look included. Otherwise, with a `Delay` of 8
  // s, the eyes stay on the item for 4 s.
  if (!brumo.IsTalkComplete()) return;
  if (auto eyes = brumo.EyesController())
    eyes->LookAt(platform::Ref<platform::Transform>(item.transform()), item.Delay() * 0.5f);
  brumo.Talk(BrumoSpeech::WeNeedIt());
}

void SimpleTouchHelper::OnDoInstadePlayer() {
  if (_mouseHandler) _mouseHandler->OnTouchDown();
}

void SimpleTouchHelper::Complete() {
  // Done before the checks below, so the item ends even when no Brumo is there to speak.
  SetHelperActive(false);
  if (!_joyOnTouch || !_characters || !_characters->BrumoModel) return;
  auto& brumo = *_characters->BrumoModel;
  // With `_joyIfNoTalk` set, a running line suppresses the joy; without it, `Talk` is called even
  // then.
  if (_joyIfNoTalk && !brumo.IsTalkComplete()) return;
  brumo.Talk(BrumoSpeech::Joy());
}

}  // namespace Game
