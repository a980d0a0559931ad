/*
 * Runs the hall level: an opening line, a free tidying stage, then the door and the farewell. The
 * draggable list is the shared state: the idle check, the completion check and the activation all
 * read it, and each finished drag calls back here to move the hint on and test whether anything is
 * left. When nothing is, timed steps open the door and hand over to the base ending.
 */
#include "game/minigames/games/game3/game3_manager.h"

#include "game/characters/brumo_speech.h"
#include "game/characters/character_eyes_controller.h"
#include "game/characters/dadedu_speech.h"
#include "game/helpers/qdo_virtual.h"
#include "platform/object/delegate.h"

namespace Game::Game3 {

using Characters::BrumoCharacterModel;
using Characters::BrumoFamilyCharacterModel;
using Characters::CharacterEyesController;
using Characters::DadeduCharacterModel;
using Helpers::QDOVirtual;
using Speeches::BrumoSpeech;
using Speeches::DadeduSpeech;

namespace {

// The script's waits run on scaled time, so a pause holds them.
constexpr bool kScaled = false;

// Where a character's eyes are: the anchor at eye level on its face, else
// the face, else the character itself.
platform::Ref<platform::Transform> EyesOf(const BrumoFamilyCharacterModel* model) {
  // An empty result means no target, and LookAt then leaves the eyes as they are.
  if (!model) return {};
  CharacterEyesController* eyes = model->EyesController().get();
  if (!eyes) return platform::Ref<platform::Transform>(&model->transform());
  if (platform::Transform* anchor = eyes->transform().Find("EyesAnchor"))
    return platform::Ref<platform::Transform>(anchor);
  return platform::Ref<platform::Transform>(&eyes->transform());
}

void LookAt(const BrumoFamilyCharacterModel* model, platform::Ref<platform::Transform> target) {
  if (model && model->EyesController() && target) model->EyesController()->LookAt(target, 0);
}

void RestoreEyes(const BrumoFamilyCharacterModel* model) {
  if (model && model->EyesController()) model->EyesController()->Restore();
}

}  // namespace

void Game3Manager::Tutorial_Intro() {
  platform::Ref<BrumoCharacterModel> brumo =
      _characters ? _characters->BrumoModel : platform::Ref<BrumoCharacterModel>();
  platform::Ref<DadeduCharacterModel> dadedu =
      _characters ? _characters->DadeduModel : platform::Ref<DadeduCharacterModel>();
  // The two look at each other during the opening line. Dadedu's eyes are released when it ends,
  // Brumo's a long delay later.
  LookAt(brumo.get(), EyesOf(dadedu.get()));
  LookAt(dadedu.get(), EyesOf(brumo.get()));
  const float line =
      brumo ? brumo->Talk(BrumoSpeech::ToContinueWeNeedToCleanTheHall).TimeLeft() : 0;

  platform::Ref<Game3Manager> self(this);
  QDOVirtual::DelayedCall(
      line,
      [self, brumo, dadedu] {
        if (!self) return;
        // Starts the idle timer just before the things become draggable; its test runs only after
        // the delay, when they have been activated.
        self->CheckPlayerActivity();
        self->ActiveDragObjects();
        if (auto helper = self->GameHelper()) helper->ActiveSomeHelper();
        if (self->_cloudHint) self->_cloudHint->ShowCloudHint();
        RestoreEyes(dadedu.get());
        QDOVirtual::DelayedCall(
            delay_long, [brumo] { RestoreEyes(brumo.get()); }, kScaled);
      },
      kScaled);
}

void Game3Manager::CheckPlayerActivity() {
  platform::Ref<Game3Manager> self(this);
  QDOVirtual::DelayedCall(
      delay_doublelong,
      [self] {
        if (!self) return;
        // One inactive thing is enough to show that the player has begun, and the targets stay as
        // they are. Only if every thing is still active are all targets shown. The test is made
        // once, not repeated.
        for (const auto& drag : self->_dragObjects)
          if (drag && !drag->IsActive) return;
        for (const auto& drag : self->_dragObjects)
          if (drag) drag->SetTargetVisible(true);
      },
      kScaled);
}

void Game3Manager::ActiveDragObjects() {
  for (const auto& drag : _dragObjects) {
    if (!drag) continue;
    drag->SetActive(true);
    // Every thing reports to the same handler, which doesn't need to know which one was dropped.
    drag->DragComplete += platform::Bind<void()>(this, &Game3Manager::DragObjectComplete);
  }
}

void Game3Manager::DragObjectComplete() {
  // The hint moves on first; after the last drop it finds nothing to start, and the check below
  // ends the stage.
  if (auto helper = GameHelper()) helper->ActiveSomeHelper();
  CheckDragCompelte();
}

bool Game3Manager::AnyStillActive() const {
  for (const auto& drag : _dragObjects)
    if (drag && drag->IsActive) return true;
  return false;
}

bool Game3Manager::CheckDragCompelte() {
  // The stage ends only when no listed thing is active; the result tells the caller whether this
  // call ended it.
  if (AnyStillActive()) return false;
  if (_cloudHint) _cloudHint->HideCloudHint();
  Tutorial_2_Door();
  return true;
}

void Game3Manager::Tutorial_2_Door() {
  platform::Ref<Game3Manager> self(this);
  QDOVirtual::DelayedCall(
      delay_long,
      [self] {
        if (!self) return;
        // Without a door the turn counts as 0 and the ending follows at once. Otherwise it starts
        // a third of the way through: 0.9 seconds of turning gives 0.3.
        const float turn = self->_doorController ? self->_doorController->Open() : 0;
        QDOVirtual::DelayedCall(
            turn / 3,
            [self] {
              if (self) self->Tutorial_End();
            },
            kScaled);
      },
      kScaled);
}

void Game3Manager::Tutorial_End() {
  platform::Ref<BrumoCharacterModel> brumo =
      _characters ? _characters->BrumoModel : platform::Ref<BrumoCharacterModel>();
  platform::Ref<DadeduCharacterModel> dadedu =
      _characters ? _characters->DadeduModel : platform::Ref<DadeduCharacterModel>();
  if (brumo) brumo->Talk(BrumoSpeech::Joy());
  const float dadeduLine = dadedu ? dadedu->Talk(DadeduSpeech::HoorayHooray).TimeLeft() : 0;
  // Dadedu's second line waits for his first, on a timer separate from Brumo's walk.
  QDOVirtual::DelayedCall(
      dadeduLine,
      [dadedu] {
        if (dadedu) dadedu->Talk(DadeduSpeech::GoGo);
      },
      kScaled);

  platform::Ref<Game3Manager> self(this);
  // Read after Talk has been called above, so that the wait can cover the line just started.
  const float brumoLine = brumo ? brumo->PlayingSoundDuration() : 0;
  QDOVirtual::DelayedCall(
      brumoLine + delay_short,
      [self, brumo] {
        if (!self) return;
        const float walk =
            brumo && self->_doorNearPosition ? brumo->Move(self->_doorNearPosition) : 0;
        // The level closes while Brumo is still walking, at half his way; a 2 second walk gives 1.
        // With no walk it closes without further delay.
        QDOVirtual::DelayedCall(
            walk / 2,
            [self] {
              // The qualified call reaches the base ending; a plain one would be virtual and start
              // this farewell again.
              if (self) self->AGameManager::Tutorial_End();
            },
            kScaled);
      },
      kScaled);
}

}  // namespace Game::Game3
