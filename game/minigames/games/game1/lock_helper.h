// LockHelper: the hint item of game 1's padlock. It counts while the lock
// can be opened, stops at the lock's first touch, has Brumo (when he is
// silent) ask the player to tap at each tip, and opens the lock for a
// player who never does.
#pragma once

#include "game/characters/brumo_characters_manager.h"
#include "game/minigames/framework/a_helper_item.h"
#include "game/minigames/games/game1/gates_lock_controller.h"
#include "platform/object/ref.h"

namespace Game::Game1 {

class LockHelper : public AHelperItem {
 public:
  platform::Ref<GatesLockController> _gatesLockController;
  platform::Ref<Characters::BrumoCharactersManager> _characters;

  bool CanActive() const override { return _gatesLockController && _gatesLockController->IsActive; }
  void OnEnable() override;
  void OnDisable() override;
  void OnShowTip() override;
  void OnDoInstadePlayer() override;

 private:
  void OnLockTouched();
};

}  // namespace Game::Game1
