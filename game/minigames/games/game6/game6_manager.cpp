/*
 * Plays the newspaper trick as a chain of waits whose callbacks hold a handle and look their
 * objects up again when they run. Two drops by the player, the newspaper's and then the pen's,
 * move it on; after the pen the characters act alone. `MoveNewspaperWithLeg` does both pushes,
 * under the door and back, and is told by a method pointer which step follows. Between them the
 * key becomes a child of the newspaper, so the second push brings it along. Missing bubbles or
 * eyes are skipped, but a missing character who has to act ends the chain at that step.
 */
#include "game/minigames/games/game6/game6_manager.h"

#include <span>
#include <utility>

#include "game/characters/brumo_character_model.h"
#include "game/characters/brumo_speech.h"
#include "game/characters/character_eyes_controller.h"
#include "game/characters/dadedu_character_model.h"
#include "game/characters/dadedu_speech.h"
#include "game/helpers/qdo_virtual.h"
#include "game/minigames/framework/track_completion.h"
#include "platform/object/delegate.h"
#include "platform/object/game_object.h"
#include "platform/skeleton/animation_state.h"
#include "platform/tween/tweens.h"

namespace Game::Game6 {

using Characters::BrumoCharacterModel;
using Characters::BrumoFamilyCharacterModel;
using Characters::CharacterEyesController;
using Characters::DadeduCharacterModel;
using Helpers::QDOVirtual;
using platform::Ref;
using platform::TrackEntry;
using platform::Transform;
using Speeches::BrumoSpeech;
using Speeches::DadeduSpeech;

namespace {

// Where a character's eyes are: the anchor at eye level on its face.
Ref<Transform> EyesOf(const BrumoFamilyCharacterModel* model) {
  // The target is found in order of preference: the anchor, the eye controller's own transform,
  // the model's transform, and an empty handle when there is no model.
  if (!model) return {};
  CharacterEyesController* eyes = model->EyesController().get();
  if (!eyes) return Ref<Transform>(&model->transform());
  if (Transform* anchor = eyes->transform().Find("EyesAnchor")) return Ref<Transform>(anchor);
  return Ref<Transform>(&eyes->transform());
}

// Starts a line and returns the seconds to wait for it. Without a model this is 0, so the caller's
// wait shrinks but its next step still comes.
float Line(BrumoFamilyCharacterModel* model, const std::string& line) {
  return model ? model->Talk(line).TimeLeft() : 0;
}

// Starts nothing; it only asks about the sound already playing, again with 0 for no model.
float CurrentLine(const BrumoFamilyCharacterModel* model) {
  return model ? model->PlayingSoundDuration() : 0;
}

}  // namespace

// The raw pointer is meant for the current call only. Delayed steps capture the manager's handle
// and ask again, as the model may be gone by then.
BrumoCharacterModel* Game6Manager::Brumo() const {
  return _characters ? _characters->BrumoModel.get() : nullptr;
}

DadeduCharacterModel* Game6Manager::Dadedu() const {
  return _characters ? _characters->DadeduModel.get() : nullptr;
}

// Empty when the helper is missing, is of another type or has no newspaper item, so callers test
// the result before use.
Ref<SimpleDragController> Game6Manager::Newspaper() const {
  auto helper = GameHelper();
  return helper && helper->NewpaperHelepr() ? helper->NewpaperHelepr()->DragController()
                                            : Ref<SimpleDragController>();
}

Ref<SimpleDragController> Game6Manager::Pen() const {
  auto helper = GameHelper();
  return helper && helper->PenHelepr() ? helper->PenHelepr()->DragController()
                                       : Ref<SimpleDragController>();
}

Ref<SimpleDragController> Game6Manager::Key() const {
  auto helper = GameHelper();
  return helper && helper->KeyHelper() ? helper->KeyHelper()->DragController()
                                       : Ref<SimpleDragController>();
}

// Takes the next step as a method of this class. The handle is tested when the delay ends, not
// when it is set.
void Game6Manager::After(float delay, void (Game6Manager::*step)(), bool unscaled) {
  Ref<Game6Manager> self(this);
  QDOVirtual::DelayedCall(
      delay,
      [self, step] {
        if (self) (self.get()->*step)();
      },
      unscaled);
}

void Game6Manager::Awake() {
  AGameManager::Awake();
  _soundController = std::make_unique<SoundController>();
}

// --- The intro -------------------------------------------------------------

void Game6Manager::Tutorial_Intro() {
  BrumoCharacterModel* brumo = Brumo();
  DadeduCharacterModel* dadedu = Dadedu();
  if (brumo && brumo->EyesController()) brumo->EyesController()->LookAt(EyesOf(dadedu), 0);
  if (dadedu && dadedu->EyesController())
    dadedu->EyesController()->LookAt(EyesOf(brumo), delay_doublelong);
  const float line = Line(brumo, BrumoSpeech::LetUseOldSpyTrick);
  Ref<Game6Manager> self(this);
  // The newspaper stage waits for the whole line; Brumo's eyes are released just before it starts.
  QDOVirtual::DelayedCall(
      line,
      [self] {
        if (!self) return;
        if (BrumoCharacterModel* brumo = self->Brumo(); brumo && brumo->EyesController())
          brumo->EyesController()->Restore();
        self->Tutorial_Newspaper();
      },
      false);
}

// --- The newspaper stage -----------------------------------------------------

void Game6Manager::Tutorial_Newspaper() {
  if (_cloudHintNewspaper) _cloudHintNewspaper->ShowCloudHint();
  if (Ref<SimpleDragController> newspaper = Newspaper()) {
    // Listen first, then enable, so that a drop cannot come unheard.
    newspaper->DragComplete += platform::Bind<void()>(this, &Game6Manager::OnNewspaperPlaced);
    newspaper->SetActive(true);
  }
  if (auto helper = GameHelper()) helper->NewpaperHelp();
}

void Game6Manager::OnNewspaperPlaced() {
  if (_cloudHintNewspaper) _cloudHintNewspaper->HideCloudHint();
  if (Ref<SimpleDragController> newspaper = Newspaper()) {
    // Nothing waits for this tween; the steps below are timed by Brumo's voice alone.
    if (newspaper->_targetObject)
      platform::ScaleTo(newspaper->transform(), newspaper->_targetObject->transform().localScale(),
                        newspaper_scale_duration);
    if (platform::SpriteRenderer* picture = newspaper->_movableSpriteRenderer.get()) {
      picture->sortingLayerName(newspaper_sorting_layer);
      picture->sortingOrder(newspaper_sorting_order);
    }
  }
  Ref<Game6Manager> self(this);
  // Two waits in a row, for the sound already playing and then for the new line. With 1 s of sound
  // and a line of 2 s, the push starts 3 s plus `delay_mini` after the drop.
  QDOVirtual::DelayedCall(
      CurrentLine(Brumo()) + delay_mini,
      [self] {
        if (!self) return;
        const float line = Line(self->Brumo(), BrumoSpeech::LetPutNewspaperUnderDoor);
        QDOVirtual::DelayedCall(
            line,
            [self] {
              if (self)
                self->MoveNewspaperWithLeg(self->_newspaperUnderDoorPoint,
                                           &Game6Manager::Tutorial_Pen);
            },
            false);
      },
      false);
}

// The kick and the newspaper's slide run side by side. The slide starts `newspaper_push_delay`
// after the kick, while `done` runs when the kick's track completes, whether or not the slide has
// ended. Without Dadedu `done` is not called.
void Game6Manager::MoveNewspaperWithLeg(Ref<Transform> to, void (Game6Manager::*done)()) {
  DadeduCharacterModel* dadedu = Dadedu();
  if (!dadedu) return;
  TrackEntry kick = dadedu->MoveObjectWithLeg(true);
  Ref<Game6Manager> self(this);
  QDOVirtual::DelayedCall(
      newspaper_push_delay,
      [self, to] {
        if (!self) return;
        if (self->_soundController) self->_soundController->PlaySound(self->_newspaperMoveSound);
        // With no target point the sound still plays and the newspaper stays where it is.
        if (Ref<SimpleDragController> newspaper = self->Newspaper(); newspaper && to)
          platform::MoveTo(newspaper->transform(), to->position(), newspaper_move_duration);
      },
      false);
  WhenTrackCompletes(kick, [self, done] {
    if (self) (self.get()->*done)();
  });
}

// --- The pen stage -------------------------------------------------------------

void Game6Manager::Tutorial_Pen() {
  const float line = Line(Brumo(), BrumoSpeech::NowWeNeedToReleaseTheKey);
  Ref<Game6Manager> self(this);
  // The pen cannot be dragged through this step until the line is over; the bubble and the hint
  // start at the same moment.
  QDOVirtual::DelayedCall(
      line,
      [self] {
        if (!self) return;
        if (self->_cloudHintPencils) self->_cloudHintPencils->ShowCloudHint();
        if (Ref<SimpleDragController> pen = self->Pen()) {
          pen->DragComplete += platform::Bind<void()>(self.get(), &Game6Manager::OnPenPlaced);
          pen->SetActive(true);
        }
        if (auto helper = self->GameHelper()) helper->PenHelp();
      },
      false);
}

void Game6Manager::OnPenPlaced() {
  if (_cloudHintPencils) _cloudHintPencils->HideCloudHint();
  BrumoCharacterModel* brumo = Brumo();
  if (!brumo) return;
  if (Ref<SimpleDragController> pen = Pen())
    brumo->TakeObject(Ref<platform::GameObject>(&pen->gameObject()), brumo->HandLeftBone(), false);
  // A sound still playing is waited for, so that Brumo does not set off in the middle of it.
  After(CurrentLine(brumo) + delay_short, &Game6Manager::Tutorial_Door_Lock);
}

// --- The lock: the characters alone ---------------------------------------------

void Game6Manager::SwitchDoorLockPartsLayer(bool left) {
  if (_lockL) _lockL->sortingOrder(left ? lock_back_order : lock_front_order);
  if (_lockR) _lockR->sortingOrder(left ? lock_front_order : lock_back_order);
}

void Game6Manager::Tutorial_Door_Lock() {
  SwitchDoorLockPartsLayer(true);
  BrumoCharacterModel* brumo = Brumo();
  if (!brumo) return;
  const float walk = brumo->Move(std::span<const Ref<Transform>>(_brumoToDoorPath));
  Ref<Game6Manager> self(this);
  QDOVirtual::DelayedCall(
      walk + delay_short,
      [self] {
        BrumoCharacterModel* brumo = self ? self->Brumo() : nullptr;
        if (!brumo) return;
        // The end of the animation serves as its length: if it is 2, the key falls at 1 s and the
        // newspaper is pulled back `delay_long` after 2 s.
        const float end = brumo->OpenLock().animationEnd();
        QDOVirtual::DelayedCall(
            end / 2,
            [self] {
              if (!self) return;
              if (self->_soundController) self->_soundController->PlaySound(self->_keyDropSound);
              // The key seen in the door is a separate object. It is hidden here, and the key of
              // the helper item falls in its place.
              if (self->_keyInDoor) self->_keyInDoor->gameObject().SetActive(false);
              Ref<SimpleDragController> key = self->Key();
              Ref<SimpleDragController> newspaper = self->Newspaper();
              // Without a key nothing falls, but the pull back is queued outside this callback and
              // still comes.
              if (!key) return;
              // From here the key moves with the newspaper, which is how the later pull back
              // brings it out.
              if (newspaper) key->transform().SetParent(&newspaper->transform(), true);
              if (self->_keyDownPoint)
                platform::MoveTo(key->transform(), self->_keyDownPoint->position(),
                                 key_drop_duration);
            },
            false);
        // This wait runs on unscaled time and the fall of the key on scaled time, so the two keep
        // step only at normal speed.
        self->After(end + delay_long, &Game6Manager::Lock_PullNewspaperBack, true);
      },
      false);
}

void Game6Manager::Lock_PullNewspaperBack() {
  const float line = Line(Brumo(), BrumoSpeech::NowOpenDoorWithKey);
  Ref<Game6Manager> self(this);
  // The pull starts halfway through the line, at 1.5 s of a 3 s line, and the key step follows
  // when the kick completes.
  QDOVirtual::DelayedCall(
      line / 2,
      [self] {
        if (self)
          self->MoveNewspaperWithLeg(self->_newspaperFromDoorPoint,
                                     &Game6Manager::Tutorial_Door_Key);
      },
      false);
}

// --- The key ------------------------------------------------------------------

void Game6Manager::Tutorial_Door_Key() {
  Ref<Game6Manager> self(this);
  // The end of the kick leads here, not the end of the slide, so this pause gives the newspaper
  // further time before the key is picked up.
  QDOVirtual::DelayedCall(
      delay_middle,
      [self] {
        if (!self) return;
        self->SwitchDoorLockPartsLayer(false);
        DadeduCharacterModel* dadedu = self->Dadedu();
        Ref<SimpleDragController> key = self->Key();
        if (!dadedu || !key) return;
        const float take = dadedu->TakeObject(Ref<platform::GameObject>(&key->gameObject()),
                                              dadedu->HandLeftBone());
        // This wait and the one for the door below both start as Dadedu reaches for the key, and
        // neither waits for the other. The callback holds the key alone, as it needs nothing from
        // the manager.
        QDOVirtual::DelayedCall(
            take,
            [key] {
              if (!key) return;
              platform::SpriteRenderer* picture = key->_movableSpriteRenderer.get();
              if (!picture) return;
              // Changed only once the taking is over. The angle is local, so it is relative to
              // whatever holds the picture, and the layer and order are those the key has for
              // dragging.
              picture->flipX(true);
              picture->transform().localEulerAngles({0, 0, key_in_hand_angle});
              picture->sortingLayerName(key->_onDragSortingLayer);
              picture->sortingOrder(key->_onDragOrderLayer);
            },
            false);
        QDOVirtual::DelayedCall(
            delay_long,
            [self] {
              DadeduCharacterModel* dadedu = self ? self->Dadedu() : nullptr;
              if (!dadedu) return;
              WhenTrackCompletes(dadedu->OpenDoor("", false), [self] {
                if (!self) return;
                // Both halves get one order as the door starts to turn, which ends the front and
                // back split set by `SwitchDoorLockPartsLayer`.
                if (self->_lockL) self->_lockL->sortingOrder(lock_open_order);
                if (self->_lockR) self->_lockR->sortingOrder(lock_open_order);
                // A missing door counts as a turn of 0, so the end comes after `delay_short`
                // alone; with a turn of 2 s it comes 1 s later than that.
                const float turn = self->_doorController ? self->_doorController->Open() : 0;
                self->After(turn / 2 + delay_short, &Game6Manager::Tutorial_End);
              });
            },
            false);
      },
      false);
}

// --- The end ---------------------------------------------------------------------

void Game6Manager::Tutorial_End() {
  Ref<Game6Manager> self(this);
  // Only queued here: Brumo's joy line below starts first, and Dadedu joins in `delay_mini` later.
  QDOVirtual::DelayedCall(
      delay_mini,
      [self] {
        if (!self) return;
        if (DadeduCharacterModel* dadedu = self->Dadedu()) dadedu->Talk(DadeduSpeech::HoorayHooray);
      },
      false);
  const float line = Line(Brumo(), BrumoSpeech::Joy());
  // Timed from the joy line; the length of Dadedu's cheer does not count.
  After(line + delay_middle, &Game6Manager::End_BaseEnd);
}

// A method of its own because `After` takes a pointer to a step. A pointer to `Tutorial_End` would
// be resolved virtually and run the override above again, while the qualified call here reaches
// the base version.
void Game6Manager::End_BaseEnd() {
  AGameManager::Tutorial_End();
}

}  // namespace Game::Game6
