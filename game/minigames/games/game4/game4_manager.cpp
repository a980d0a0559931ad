/*
 * Runs the level as a chain of waits: a step starts a line, a walk or a door turn, and the length
 * it returns sets when the next one runs. The chain pauses once for the player, until the iron's
 * `DragComplete` starts `Tutorial_1_Door`.
 */
#include "game/minigames/games/game4/game4_manager.h"

#include <functional>
#include <span>

#include "game/characters/brumo_speech.h"
#include "game/characters/dadedu_speech.h"
#include "game/helpers/qdo_virtual.h"
#include "platform/object/delegate.h"

namespace Game::Game4 {

using Helpers::QDOVirtual;
using Speeches::BrumoSpeech;
using Speeches::DadeduSpeech;

namespace {

// "After t s" of the script: a tracked call on scaled time that does nothing
// once the manager is gone.
void After(float delay, platform::Ref<Game4Manager> self, std::function<void(Game4Manager&)> step) {
  QDOVirtual::DelayedCall(
      delay,
      [self, step = std::move(step)] {
        if (self) step(*self);
      },
      false);
}

}  // namespace

void Game4Manager::Tutorial_Intro() {
  const float line = _characters->BrumoModel->Talk(BrumoSpeech::DoorHandleIsTooHigh);
  After(line + delay_short, Self(), [](Game4Manager& m) { m.ActiveIron(); });
}

void Game4Manager::ActiveIron() {
  // The listener is attached before the iron is enabled, so a drop cannot come unheard.
  _ironController->DragComplete += platform::Bind<void()>(this, &Game4Manager::Tutorial_1_Door);
  _ironController->SetActive(true);
  if (auto helper = GameHelper()) helper->FireIronHelp();
  _cloudHint->ShowCloudHint();
}

void Game4Manager::Tutorial_1_Door() {
  _cloudHint->HideCloudHint();
  const float walk = _characters->DadeduModel->Move(_fireIronNear);
  After(walk, Self(), [](Game4Manager& m) {
    m._characters->DadeduModel->TakeObject(m._ironHandler);
    After(delay_middle, m.Self(), [](Game4Manager& m) {
      // The length of this line is not used: Brumo talks while Dadedu walks, and the walk alone
      // times the door step.
      m._characters->BrumoModel->Talk(BrumoSpeech::NowOpenDoor);
      const float walk = m._characters->DadeduModel->Move(
          std::span<const platform::Ref<platform::Transform>>(m._pathToDoor), false);
      After(walk, m.Self(), [](Game4Manager& m) { m.Tutorial_2_OpenDoor(); });
    });
  });
}

void Game4Manager::Tutorial_2_OpenDoor() {
  platform::Transform& iron = _ironController->transform();
  iron.localPosition(hook_position);
  iron.localEulerAngles(hook_rotation);
  _characters->DadeduModel->JumpOnHook();
  After(delay_mini, Self(), [](Game4Manager& m) {
    m._doorLockController->OpepLock();
    // Counted from the start of the press, not from its end.
    After(delay_short, m.Self(), [](Game4Manager& m) {
      const float turn = m._doorController->Open();
      After(turn, m.Self(), [](Game4Manager& m) { m.Tutorial_End(); });
    });
  });
}

void Game4Manager::Tutorial_End() {
  const float line = _characters->BrumoModel->Talk(BrumoSpeech::Joy(), true);
  After(line + delay_short, Self(), [](Game4Manager& m) {
    const float walk = m._characters->BrumoModel->Move(
        std::span<const platform::Ref<platform::Transform>>(m._pathToDoorNear));
    // This wait and the next both start with the walk, so Dadedu speaks `delay_short` into it. The
    // qualified call reaches the base version; a plain `Tutorial_End` would run this override
    // again.
    After(walk, m.Self(), [](Game4Manager& m) { m.AGameManager::Tutorial_End(); });
    After(delay_short, m.Self(),
          [](Game4Manager& m) { m._characters->DadeduModel->Talk(DadeduSpeech::GoGo); });
  });
}

}  // namespace Game::Game4
