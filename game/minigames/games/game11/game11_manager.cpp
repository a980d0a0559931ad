/*
 * Runs the room as a chain of callbacks: a step enables the handler for the next action and starts
 * its hint, then the player's action or the end of a line, animation track or delay leads on. The
 * handlers belong to the helper's items, so they are fetched again at each use and may come back
 * empty. Timed steps go through After, which checks that the manager and Brumo still exist.
 */
#include "game/minigames/games/game11/game11_manager.h"

#include <utility>

#include "game/characters/brumo_speech.h"
#include "game/helpers/qdo_virtual.h"
#include "game/minigames/framework/track_completion.h"
#include "platform/object/delegate.h"
#include "platform/object/game_object.h"
#include "platform/tween/component_tweens.h"

namespace Game::Game11 {

using Characters::BrumoCharacterModel;
using Helpers::QDOVirtual;
using platform::Ref;
using Speeches::BrumoSpeech;

BrumoCharacterModel* Game11Manager::Brumo() const {
  return _characters ? _characters->BrumoModel.get() : nullptr;
}

Ref<SimpleDragController> Game11Manager::Duster() const {
  auto helper = GameHelper();
  return helper ? helper->DusterDragController() : Ref<SimpleDragController>();
}

void Game11Manager::After(float delay, std::function<void(Game11Manager&)> then) {
  // The callback holds a Ref and looks Brumo up again when the delay ends, which is why
  // CleanMirror can use Brumo() without a test.
  Ref<Game11Manager> self(this);
  QDOVirtual::DelayedCall(
      delay,
      [self, then = std::move(then)] {
        if (self && self->Brumo()) then(*self);
      },
      false);
}

// --- The blanket -----------------------------------------------------------------

void Game11Manager::Tutorial_Intro() {
  BrumoCharacterModel* brumo = Brumo();
  if (!brumo) return;
  Ref<Game11Manager> self(this);
  brumo->Talk(BrumoSpeech::ItIsVeryDark).OnComplete([self] {
    if (self) self->ActiveBlanket();
  });
}

void Game11Manager::ActiveBlanket() {
  // The blanket is deaf until here: a tap during the line changes nothing.
  if (auto helper = GameHelper()) {
    if (helper->_mirrorHelper) {
      if (auto blanket = helper->_mirrorHelper->MouseHandler()) blanket->SetActive(true);
    }
    helper->MirrorHelp();
  }
  if (_cloudHintMirror) _cloudHintMirror->ShowCloudHint();
}

// --- The duster ------------------------------------------------------------------

void Game11Manager::Tutorial_Duster() {
  // The hint acting for the player raises no touch-up: stopped here, so it
  // cannot tip at a blanket that is down.
  if (auto helper = GameHelper(); helper && helper->_mirrorHelper)
    helper->_mirrorHelper->SetHelperActive(false);
  if (_cloudHintMirror) _cloudHintMirror->HideCloudHint();
  if (_cloudHintDustCleaner) _cloudHintDustCleaner->ShowCloudHint();
  if (Ref<SimpleDragController> duster = Duster()) {
    // Subscribed before dragging is enabled, so that no finished drag goes unheard.
    duster->DragComplete += platform::Bind<void()>(this, &Game11Manager::DusterPlaced);
    duster->SetActive(true);
  }
  if (auto helper = GameHelper()) helper->DusterHelp();
}

void Game11Manager::DusterPlaced() {
  Ref<SimpleDragController> duster = Duster();
  // Undoes the binding made in Tutorial_Duster, so another drop cannot start a second wipe.
  if (duster) duster->DragComplete -= platform::Bind<void()>(this, &Game11Manager::DusterPlaced);
  if (_cloudHintDustCleaner) _cloudHintDustCleaner->HideCloudHint();
  BrumoCharacterModel* brumo = Brumo();
  if (!brumo) return;
  if (duster) {
    Ref<platform::GameObject> object = duster->MovableObject();
    // Without a separate movable object, the object carrying the controller goes into Brumo's
    // hand.
    if (!object) object = Ref<platform::GameObject>(duster->gameObject());
    brumo->TakeObject(object, brumo->HandLeftBone(), false);
  }
  After(take_duration + delay_mini, [](Game11Manager& m) { m.CleanMirror(); });
}

void Game11Manager::CleanMirror() {
  Ref<Game11Manager> self(this);
  WhenTrackCompletes(Brumo()->Stretch(), [self] {
    if (self && self->Brumo()) self->Tutorial_Door();
  });
  // Counted from the start of the stretch, the fades begin at 0.4 seconds, last 0.8 and end at
  // 1.2. The door step waits for the track instead, so changing these constants does not move it.
  After(clean_delay, [](Game11Manager& m) {
    if (m._mirrorDirt) platform::FadeTo(*m._mirrorDirt, 0, clean_duration);
    for (const auto& ray : m._fromMirrorRays)
      if (ray) platform::FadeTo(*ray, 1, clean_duration);
    if (m._roomDark) platform::FadeTo(*m._roomDark, 0, clean_duration);
  });
}

// --- The door --------------------------------------------------------------------

void Game11Manager::Tutorial_Door() {
  if (BrumoCharacterModel* brumo = Brumo()) brumo->Talk(BrumoSpeech::NowOpenDoor);
  if (auto helper = GameHelper()) {
    helper->DoorHelp();
    if (auto door = helper->DoorController()) door->SetActive(true);
  }
}

void Game11Manager::Tutorial_Joy() {
  // The door's own switch: off until the door step and once opened, so
  // neither an early opening nor a second one (a tap, or the hint acting on
  // an open door) counts.
  auto helper = GameHelper();
  Ref<MouseEventHandler> door = helper ? helper->DoorController() : Ref<MouseEventHandler>();
  if (!door || !door->IsActive()) return;
  door->SetActive(false);
  // A non-empty door can only have come through a non-null helper, so the helper needs no test
  // here.
  if (helper->_doorHelper) helper->_doorHelper->SetHelperActive(false);
  if (!Brumo()) return;
  CharactersJoy();
  // Read after CharactersJoy, so the wait covers whatever Brumo is saying by then, plus
  // delay_long.
  After(Brumo()->PlayingSoundDuration() + delay_long,
        [](Game11Manager& m) { m.AGameManager::Tutorial_End(); });
}

}  // namespace Game::Game11
