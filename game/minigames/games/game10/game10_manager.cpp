/*
 * Plays the game as a chain of callbacks: a step talks or moves a character, waits for that to
 * end, then switches on the object the player needs next and starts its hint. Boxes and the sack
 * move the chain on through `DragComplete`, and their handlers unbind themselves before the next
 * stage starts. The key and the door come in through `Tutorial_Sack` and `Tutorial_Joy`, which
 * check state before acting. Steps passed to `After` use both characters without checks, because
 * `After` makes those checks for them.
 */
#include "game/minigames/games/game10/game10_manager.h"

#include <span>
#include <utility>

#include "game/characters/brumo_speech.h"
#include "game/characters/character_eyes_controller.h"
#include "game/characters/dadedu_speech.h"
#include "game/helpers/qdo_virtual.h"
#include "platform/object/delegate.h"
#include "platform/object/game_object.h"

namespace Game::Game10 {

using Characters::BrumoCharacterModel;
using Characters::BrumoFamilyCharacterModel;
using Characters::CharacterEyesController;
using Characters::DadeduCharacterModel;
using Helpers::QDOVirtual;
using platform::Ref;
using Speeches::BrumoSpeech;
using Speeches::DadeduSpeech;

namespace {

// Where a character's eyes are: the anchor at eye level on its face, else
// the face, else the character itself.
Ref<platform::Transform> EyesOf(const BrumoFamilyCharacterModel* model) {
  if (!model) return {};
  CharacterEyesController* eyes = model->EyesController().get();
  if (!eyes) return Ref<platform::Transform>(&model->transform());
  if (platform::Transform* anchor = eyes->transform().Find("EyesAnchor"))
    return Ref<platform::Transform>(anchor);
  return Ref<platform::Transform>(&eyes->transform());
}

// Does nothing when the model, its eyes or the target is missing, so callers can pass the result
// of `EyesOf` unchecked.
void LookAt(const BrumoFamilyCharacterModel* model, Ref<platform::Transform> target,
            float duration) {
  if (model && model->EyesController() && target)
    model->EyesController()->LookAt(std::move(target), duration);
}

}  // namespace

BrumoCharacterModel* Game10Manager::Brumo() const {
  return _characters ? _characters->BrumoModel.get() : nullptr;
}

DadeduCharacterModel* Game10Manager::Dadedu() const {
  return _characters ? _characters->DadeduModel.get() : nullptr;
}

void Game10Manager::After(float delay, std::function<void(Game10Manager&)> then) {
  Ref<Game10Manager> self(this);
  QDOVirtual::DelayedCall(
      delay,
      [self, then = std::move(then)] {
        // Checked when the wait ends, not when it starts, since a character may go in between. The
        // step is then dropped, and with it the steps it would have scheduled.
        if (self && self->Brumo() && self->Dadedu()) then(*self);
      },
      false);
}

// --- The intro and the boxes -------------------------------------------------------

void Game10Manager::Tutorial_Intro() {
  BrumoCharacterModel* brumo = Brumo();
  if (!brumo || !Dadedu()) return;
  const float line = brumo->Talk(BrumoSpeech::LetsBuildPramid);
  // The value from `Talk` serves as the wait in seconds, so the second line starts when the first
  // ends. The big box is switched on as the second line begins, without waiting for it to finish.
  After(line, [](Game10Manager& m) {
    if (m._cloudHintBoxes) m._cloudHintBoxes->ShowCloudHint();
    m.Brumo()->Talk(BrumoSpeech::LetsPutTheBoxes);
    m.Tutorial_DragBoxes();
  });
}

void Game10Manager::Tutorial_DragBoxes() {
  auto helper = GameHelper();
  if (!helper) return;
  // Only the big box: the others wait for the one under them.
  if (Ref<SimpleDragController> box = helper->BigBoxDragController()) {
    box->SetActive(true);
    // Placing the box is the only way on from here: nothing else calls `BigBoxPlaced`. The next
    // two stages are linked in the same way.
    box->DragComplete += platform::Bind<void()>(this, &Game10Manager::BigBoxPlaced);
  }
  helper->BigBoxHelp();
}

void Game10Manager::BigBoxPlaced() {
  auto helper = GameHelper();
  if (!helper) return;
  // The handler removes itself, so completing a drag of the big box again cannot start the medium
  // stage twice. The removal names the same object and method as the binding in
  // `Tutorial_DragBoxes`; the two must stay matched.
  if (Ref<SimpleDragController> big = helper->BigBoxDragController())
    big->DragComplete -= platform::Bind<void()>(this, &Game10Manager::BigBoxPlaced);
  if (Ref<SimpleDragController> box = helper->MediumBoxDragController()) {
    box->SetActive(true);
    box->DragComplete += platform::Bind<void()>(this, &Game10Manager::MediumBoxPlaced);
  }
  helper->MediumBoxHelp();
}

void Game10Manager::MediumBoxPlaced() {
  auto helper = GameHelper();
  if (!helper) return;
  if (Ref<SimpleDragController> medium = helper->MediumBoxDragController())
    medium->DragComplete -= platform::Bind<void()>(this, &Game10Manager::MediumBoxPlaced);
  if (Ref<SimpleDragController> box = helper->SmallBoxDragController()) {
    box->SetActive(true);
    box->DragComplete += platform::Bind<void()>(this, &Game10Manager::SmallBoxPlaced);
  }
  helper->SmallBoxHelp();
}

void Game10Manager::SmallBoxPlaced() {
  if (auto helper = GameHelper())
    if (Ref<SimpleDragController> small = helper->SmallBoxDragController())
      small->DragComplete -= platform::Bind<void()>(this, &Game10Manager::SmallBoxPlaced);
  // One cloud hint, shown in the intro, serves all three boxes, so it goes only after the last.
  if (_cloudHintBoxes) _cloudHintBoxes->HideCloudHint();
  Tutorial_Key();
}

// --- The climb and the key -----------------------------------------------------

void Game10Manager::Tutorial_Key() {
  BrumoCharacterModel* brumo = Brumo();
  if (!brumo || !Dadedu()) return;
  // Leaves time for a line Brumo may still be saying when the last box lands, so that the next one
  // does not cut into it.
  After(brumo->PlayingSoundDuration(), [](Game10Manager& m) {
    BrumoCharacterModel* brumo = m.Brumo();
    DadeduCharacterModel* dadedu = m.Dadedu();
    brumo->Talk(BrumoSpeech::JiClimbOn, false, EyesOf(dadedu));
    // The duration is read after `Talk`, so it is that of the new line. The climb starts when that
    // line ends, while the look lasts `delay_middle` longer, so Dadedu still has his eyes on the
    // key as he sets off.
    if (m._keyController)
      LookAt(dadedu, Ref<platform::Transform>(&m._keyController->transform()),
             brumo->PlayingSoundDuration() + delay_middle);
    m.After(brumo->PlayingSoundDuration(), [](Game10Manager& m) {
      // `ClimOn` starts the climb and returns its length: if that is 3 s, the key takes touches 3
      // s from here and its hint starts at the same moment.
      const float climb =
          m.Dadedu()->ClimOn(std::span<const Ref<platform::Transform>>(m._climOnPath));
      m.After(climb, [](Game10Manager& m) {
        if (m._cloudHintKey) m._cloudHintKey->ShowCloudHint();
        if (m._keyController) m._keyController->SetActive(true);
        if (auto helper = m.GameHelper()) helper->KeyHelp();
      });
    });
  });
}

// --- The key taken; the sack -----------------------------------------------------

void Game10Manager::Tutorial_Sack() {
  // The key's own switch: off before the climb and once taken, so neither an
  // early touch nor a second one (a tap, or the hint acting) counts.
  if (!_keyController || !_keyController->IsActive()) return;
  _keyController->SetActive(false);
  // The hint acting for the player raises no touch-up, so it is stopped here.
  if (auto helper = GameHelper(); helper && helper->_keyHelper)
    helper->_keyHelper->SetHelperActive(false);
  if (_cloudHintKey) _cloudHintKey->HideCloudHint();
  DadeduCharacterModel* dadedu = Dadedu();
  if (!dadedu || !Brumo()) return;
  dadedu->TakeObject(Ref<platform::GameObject>(&_keyController->gameObject()),
                     dadedu->HandLeftBone(), true);
  // Each wait starts inside the previous one, so the pauses add up: Dadedu turns after
  // `delay_middle`, speaks `delay_long` after that, and Brumo answers `delay_short` after Dadedu's
  // line.
  After(delay_middle, [](Game10Manager& m) {
    m.Dadedu()->SetFaceDirection(false);
    LookAt(m.Dadedu(), EyesOf(m.Brumo()), 0);
    m.After(delay_long, [](Game10Manager& m) {
      const float line = m.Dadedu()->Talk(DadeduSpeech::ImAfraid);
      m.After(line + delay_short, [](Game10Manager& m) {
        // This last link waits for the end of Brumo's line rather than for a time, so it does not
        // pass through `After` and needs its own handle on the manager.
        Ref<Game10Manager> self(&m);
        m.Brumo()->Talk(BrumoSpeech::JiIsAfraid, false, EyesOf(m.Dadedu())).OnComplete([self] {
          if (self) self->ActiveSack();
        });
      });
    });
  });
}

void Game10Manager::ActiveSack() {
  if (_cloudHintPillow) _cloudHintPillow->ShowCloudHint();
  auto helper = GameHelper();
  if (!helper) return;
  if (Ref<SimpleDragController> sack = helper->SackDragController()) {
    // Bound before the sack is switched on, so its first drop already has a listener.
    sack->DragComplete += platform::Bind<void()>(this, &Game10Manager::SackPlaced);
    sack->SetActive(true);
  }
  helper->SackHelp();
}

void Game10Manager::SackPlaced() {
  if (auto helper = GameHelper())
    if (Ref<SimpleDragController> sack = helper->SackDragController())
      sack->DragComplete -= platform::Bind<void()>(this, &Game10Manager::SackPlaced);
  if (_cloudHintPillow) _cloudHintPillow->HideCloudHint();
  Tutorial_Lock();
}

// --- Down, to the door, the lock ------------------------------------------------

void Game10Manager::Tutorial_Lock() {
  After(delay_long, [](Game10Manager& m) {
    const float down =
        m.Dadedu()->ClimDown(std::span<const Ref<platform::Transform>>(m._climDownPath));
    // This wait and the next both count from the start of the descent. If `down` is 2 s, the dust
    // plays at 1 s and the walk starts at 2 s plus `delay_long`.
    m.After(down / 2, [](Game10Manager& m) {
      if (m._dustParticle) m._dustParticle->Play();
    });
    m.After(down + delay_long, [](Game10Manager& m) {
      const float walk = m.Dadedu()->Move(m._nearDoorPoint);
      m.After(walk + delay_mini, [](Game10Manager& m) {
        m.Dadedu()->OpenDoor("", true);
        if (m._lockController) m._lockController->Open();
        // Lets `Tutorial_Joy` through; until this is set, a door opening is ignored. The length
        // returned by the lock's `Open` is not used, so the door's hint starts without waiting for
        // the lock.
        m._doorStep = true;
        if (auto helper = m.GameHelper()) helper->DoorHelp();
      });
    });
  });
}

// --- The way out ---------------------------------------------------------------

void Game10Manager::Tutorial_Joy() {
  if (!_doorStep || _leaving) return;
  // Set before the long wait below, so another opening of the door cannot queue a second
  // `Tutorial_End`.
  _leaving = true;
  if (auto helper = GameHelper(); helper && helper->_doorHelper) {
    helper->_doorHelper->SetHelperActive(false);
    // Open for good: a second tap would swing it shut again.
    if (auto door = helper->_doorHelper->MouseHandler()) door->SetActive(false);
  }
  BrumoCharacterModel* brumo = Brumo();
  if (!brumo || !Dadedu()) return;
  CharactersJoy();
  // The duration is read after `CharactersJoy`, so a line that call gives Brumo counts towards the
  // wait.
  After(brumo->PlayingSoundDuration() + delay_doublelong,
        [](Game10Manager& m) { m.Tutorial_End(); });
}

}  // namespace Game::Game10
