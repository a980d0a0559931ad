/*
 * Ties the padlock's hint to the padlock: it listens to `Touched` only while enabled, and so
 * switches itself off when the lock starts to open, whether a tap or the hint's own action began
 * it.
 */
#include "game/minigames/games/game1/lock_helper.h"

#include "game/characters/brumo_speech.h"
#include "platform/object/delegate.h"

namespace Game::Game1 {

void LockHelper::OnEnable() {
  if (_gatesLockController)
    _gatesLockController->Touched += platform::Bind<void()>(this, &LockHelper::OnLockTouched);
}

void LockHelper::OnDisable() {
  if (_gatesLockController)
    _gatesLockController->Touched -= platform::Bind<void()>(this, &LockHelper::OnLockTouched);
}

void LockHelper::OnShowTip() {
  AHelperItem::OnShowTip();
  if (!_characters || !_characters->BrumoModel) return;
  Characters::BrumoCharacterModel& brumo = *_characters->BrumoModel;
  // A line already under way is not interrupted; this tip then goes without the spoken request.
  if (brumo.IsTalkComplete()) brumo.Talk(Speeches::BrumoSpeech::ClickIt);
}

void LockHelper::OnDoInstadePlayer() {
  if (_gatesLockController) _gatesLockController->DoInstadePlayer();
}

void LockHelper::OnLockTouched() {
  SetHelperActive(false);
}

}  // namespace Game::Game1
