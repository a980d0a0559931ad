/*
 * Drives the pallet game through events: each drop moves the hints on and tests whether anything
 * is left, and the last one readies the door, whose opening leads to the joy and the walk out.
 * Progress is read afresh from the drag controllers' IsActive flags; the manager keeps no count of
 * its own. ActiveDragObjects has to run before the first drop, since it attaches the drop handler.
 */
#include "game/minigames/games/game8/game8_manager.h"

#include <functional>

#include "game/characters/brumo_speech.h"
#include "game/helpers/qdo_virtual.h"
#include "platform/object/delegate.h"

namespace Game::Game8 {

using Helpers::QDOVirtual;
using Speeches::BrumoSpeech;

namespace {

// "After t s" of the script: a tracked call on scaled time that does nothing
// once the manager is gone.
void After(float delay, platform::Ref<Game8Manager> self, std::function<void(Game8Manager&)> step) {
  QDOVirtual::DelayedCall(
      delay,
      [self, step = std::move(step)] {
        if (self) step(*self);
      },
      false);
}

}  // namespace

void Game8Manager::Tutorial_Intro() {
  CheckPlayerActivity();
  auto start = [self = Self()] {
    if (!self) return;
    if (self->_cloudHint) self->_cloudHint->ShowCloudHint();
    self->ActiveDragObjects();
    if (auto helper = self->GameHelper()) helper->ActiveSomeHelper();
  };
  // Without Brumo there is no line to wait for, so the start runs at once and the game still
  // begins.
  if (_characters && _characters->BrumoModel)
    _characters->BrumoModel->Talk(BrumoSpeech::PalletItemsIsNearTheDoor).OnComplete(start);
  else
    start();
}

void Game8Manager::CheckPlayerActivity() {
  After(delay_doublelong, Self(), [](Game8Manager& m) {
    if (m.AnyPlaced()) return;
    for (const auto& drag : m._dragObjects)
      if (drag) drag->SetTargetVisible(true);
  });
}

void Game8Manager::ActiveDragObjects() {
  for (const auto& drag : _dragObjects) {
    if (!drag) continue;
    drag->SetActive(true);
    drag->DragComplete += platform::Bind<void()>(this, &Game8Manager::DragObjectComplete);
  }
}

void Game8Manager::DragObjectComplete() {
  // Tutorial_Door repeats this request after activating the door, so the last drop asks the helper
  // twice.
  if (auto helper = GameHelper()) helper->ActiveSomeHelper();
  CheckDragCompelte();
}

bool Game8Manager::AnyStillActive() const {
  for (const auto& drag : _dragObjects)
    if (drag && drag->IsActive) return true;
  return false;
}

bool Game8Manager::AnyPlaced() const {
  for (const auto& drag : _dragObjects)
    if (drag && !drag->IsActive) return true;
  return false;
}

bool Game8Manager::CheckDragCompelte() {
  // With three things and two dropped, one flag is still set and the stage goes on; an empty list
  // counts as done.
  if (AnyStillActive()) return false;
  if (_cloudHint) _cloudHint->HideCloudHint();
  Tutorial_Door();
  return true;
}

void Game8Manager::Tutorial_Door() {
  if (_doorController) {
    // Attached before the door is made active, so its opening cannot go unheard.
    _doorController->Opened += platform::Bind<void()>(this, &Game8Manager::Tutorial_Go);
    _doorController->SetActive(true);
  }
  if (auto helper = GameHelper()) helper->ActiveSomeHelper();
  if (_characters && _characters->BrumoModel)
    _characters->BrumoModel->Talk(BrumoSpeech::TheWayIsClean);
}

void Game8Manager::Tutorial_Go() {
  // Once only: the door's helper item may still act on a door already open.
  if (_doorController) {
    _doorController->Opened -= platform::Bind<void()>(this, &Game8Manager::Tutorial_Go);
    _doorController->SetActive(false);
  }
  const float joy = CharactersJoy();
  After(joy + delay_long, Self(), [](Game8Manager& m) { m.Tutorial_End(); });
}

void Game8Manager::Tutorial_End() {
  // Without a doorway point the walk is skipped, but the ending still follows.
  if (_characters && _doorNearPosition) {
    if (_characters->BrumoModel) _characters->BrumoModel->Move(_doorNearPosition);
    if (_characters->DadeduModel) _characters->DadeduModel->Move(_doorNearPosition);
  }
  // The base version is named outright: a plain Tutorial_End would call this override again and
  // repeat the walk endlessly.
  After(delay_middle, Self(), [](Game8Manager& m) { m.AGameManager::Tutorial_End(); });
}

}  // namespace Game::Game8
