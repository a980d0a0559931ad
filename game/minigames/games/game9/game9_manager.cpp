/*
 * Runs the roof hatch game as a chain in which each step arms the next. Brumo's first line ends
 * and the rolling ladder becomes draggable; its DragComplete starts the climb, the line after the
 * climb switches on the cord, the cord opens the hatch, and the hatch ladder's Opened leads to the
 * ending. Between events the chain is timed by the seconds that the characters' moves return.
 * Continuations hold a handle on the manager and look the characters up again when they run.
 */
#include "game/minigames/games/game9/game9_manager.h"

#include <utility>

#include "game/characters/brumo_speech.h"
#include "game/characters/character_eyes_controller.h"
#include "game/helpers/qdo_virtual.h"
#include "platform/object/delegate.h"

namespace Game::Game9 {

using Characters::BrumoCharacterModel;
using Characters::DadeduCharacterModel;
using Helpers::QDOVirtual;
using platform::Ref;
using Speeches::BrumoSpeech;

// Borrowed pointer, null without the characters or their Brumo model. Delayed steps call this
// again when they run instead of keeping the pointer across a wait.
BrumoCharacterModel* Game9Manager::Brumo() const {
  return _characters ? _characters->BrumoModel.get() : nullptr;
}

DadeduCharacterModel* Game9Manager::Dadedu() const {
  return _characters ? _characters->DadeduModel.get() : nullptr;
}

Ref<SimpleDragController> Game9Manager::RollingLadder() const {
  auto helper = GameHelper();
  auto item = helper ? helper->RollingLadderHelper() : Ref<SimpleDragHelper>();
  return item ? item->DragController() : Ref<SimpleDragController>();
}

// The check is made when the delay ends, not when it is set, which is why the continuations use
// Brumo() and Dadedu() without testing them. If either is gone by then, `then` is not called and
// the rest of the chain nested in it does not run.
void Game9Manager::After(float delay, std::function<void(Game9Manager&)> then) {
  Ref<Game9Manager> self(this);
  QDOVirtual::DelayedCall(
      delay,
      [self, then = std::move(then)] {
        if (self && self->Brumo() && self->Dadedu()) then(*self);
      },
      false);
}

// --- The intro -------------------------------------------------------------------

void Game9Manager::Tutorial_Intro() {
  BrumoCharacterModel* brumo = Brumo();
  DadeduCharacterModel* dadedu = Dadedu();
  if (!brumo || !dadedu) return;
  Kelto::Audio::PlayingSound line =
      brumo->Talk(BrumoSpeech::ThatsItRoofHatch, false, _roofHatchPoint);
  // The gaze is given the length of the line plus delay_long, so it outlasts the speech.
  if (auto eyes = dadedu->EyesController(); eyes && _roofHatchPoint)
    eyes->LookAt(_roofHatchPoint, line + delay_long);
  Ref<Game9Manager> self(this);
  line.OnComplete([self] {
    if (self) self->ActiveRollingLadder();
  });
}

void Game9Manager::ActiveRollingLadder() {
  if (_cloudHintLadder) _cloudHintLadder->ShowCloudHint();
  if (auto helper = GameHelper()) helper->RollingLadderHelp();
  if (Ref<SimpleDragController> ladder = RollingLadder()) {
    // Subscribed before the ladder is activated, so a drag cannot complete unheard.
    ladder->DragComplete += platform::Bind<void()>(this, &Game9Manager::Tutorial_GoUp);
    ladder->SetActive(true);
  }
}

// --- The climb -------------------------------------------------------------------

void Game9Manager::Tutorial_GoUp() {
  if (_cloudHintLadder) _cloudHintLadder->HideCloudHint();
  // Taken off on entry, so a later DragComplete of the same ladder cannot start a second climb on
  // top of this one.
  if (Ref<SimpleDragController> ladder = RollingLadder())
    ladder->DragComplete -= platform::Bind<void()>(this, &Game9Manager::Tutorial_GoUp);
  DadeduCharacterModel* dadedu = Dadedu();
  if (!dadedu || !Brumo()) return;
  const float walk = dadedu->Move(_nearLadderPoint, false);
  // The waits add up: with a walk of 2 s and a climb of 3 s, Brumo speaks 5 s after the ladder is
  // placed.
  After(walk, [](Game9Manager& m) {
    const float climb = m.Dadedu()->GoUpTheStairs(m._upLadderPoint);
    m.After(climb, [](Game9Manager& m) {
      // The line ends long after this lambda has returned, so its completion needs a handle of its
      // own; the reference `m` would not keep track of the manager's life.
      Ref<Game9Manager> self(&m);
      m.Brumo()
          ->Talk(BrumoSpeech::NowWeCanReachTheRoof, true, m._roofHatchPoint)
          .OnComplete([self] {
            if (self) self->ActiveHatchThread();
          });
    });
  });
}

void Game9Manager::ActiveHatchThread() {
  if (_cloudHintRoofDoor) _cloudHintRoofDoor->ShowCloudHint();
  // This switch is also the gate that Tutorial_OpenHatch tests, so before this point a call to it
  // returns at once.
  if (_hatchThread) _hatchThread->enabled(true);
  if (auto helper = GameHelper()) helper->HatchThreadHelp();
}

// --- The hatch -------------------------------------------------------------------

void Game9Manager::Tutorial_OpenHatch() {
  // The cord's own switch: off before the climb and once pulled, so neither
  // an early touch nor a second one (a tap, or the hint acting) counts.
  if (!_hatchThread || !_hatchThread->enabled()) return;
  if (_cloudHintRoofDoor) _cloudHintRoofDoor->HideCloudHint();
  _hatchThread->enabled(false);
  // The hint acting for the player raises no touch-up, so it is stopped here.
  if (auto helper = GameHelper(); helper && helper->_hatchThreadHelper)
    helper->_hatchThreadHelper->SetHelperActive(false);
  // Subscribed before the delayed Open() below, whose end is what brings on Tutorial_End.
  if (_ladderController)
    _ladderController->Opened += platform::Bind<void()>(this, &Game9Manager::Tutorial_End);
  if (DadeduCharacterModel* dadedu = Dadedu())
    dadedu->JumpOnRoofHatch(_hatchHandPoint, _hatchEndPoint);
  // The returned length is not used: it belongs to the animator state being left, so the ladder
  // waits delay_middle instead.
  if (_atticHatchController) _atticHatchController->OpenHatch();
  After(delay_middle, [](Game9Manager& m) {
    if (m._ladderController) m._ladderController->Open();
  });
}

// --- The end ---------------------------------------------------------------------

void Game9Manager::Tutorial_End() {
  if (_ladderController)
    _ladderController->Opened -= platform::Bind<void()>(this, &Game9Manager::Tutorial_End);
  // Joy comes before the durations are read, so the waits can take in what it plays. Brumo's walk
  // is not waited for: he moves while Dadedu's wait is running, and only Dadedu's climb holds back
  // the last step.
  After(delay_middle, [](Game9Manager& m) {
    m.Dadedu()->SetFaceDirection(true);
    m.CharactersJoy();
    m.After(m.Brumo()->PlayingSoundDuration() + delay_short, [](Game9Manager& m) {
      m.Brumo()->Move(m._hatchEndPoint);
      m.After(m.Dadedu()->PlayingSoundDuration() + delay_short, [](Game9Manager& m) {
        const float climb = m.Dadedu()->GoUpTheStairs(m._roofHatchPoint);
        m.After(climb, [](Game9Manager& m) {
          if (m._banner) m._banner->SetActive(false);
          // The base is named explicitly because a plain call is virtual and would enter this
          // override again, replaying the ending.
          m.AGameManager::Tutorial_End();
        });
      });
    });
  });
}

}  // namespace Game::Game9
