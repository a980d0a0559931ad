/*
 * Drives the chest scene as a chain of timed callbacks: a step starts a line, walk or animation,
 * takes its length and passes what follows to After. The newspaper, crowbar and key stages wait
 * for the player instead, through handlers found in the helper's items. The two drags are
 * subscribed when their stage opens and unsubscribed on the drop. Steps reached through After use
 * Brumo() and Dadedu() without testing them, so calling one directly needs both characters
 * present.
 */
#include "game/minigames/games/game13/game13_manager.h"

#include <utility>

#include "audio/audio_controller.h"
#include "game/characters/brumo_character_model.h"
#include "game/characters/brumo_speech.h"
#include "game/characters/character_eyes_controller.h"
#include "game/characters/dadedu_character_model.h"
#include "game/characters/dadedu_speech.h"
#include "game/characters/sounds.h"
#include "game/helpers/qdo_virtual.h"
#include "platform/object/delegate.h"
#include "platform/render/sprite_renderer.h"
#include "platform/skeleton/animation_state.h"
#include "platform/tween/component_tweens.h"
#include "platform/tween/tweens.h"

namespace Game::Game13 {

using Characters::BrumoCharacterModel;
using Characters::BrumoFamilyCharacterModel;
using Characters::CharacterEyesController;
using Characters::DadeduCharacterModel;
using Helpers::QDOVirtual;
using Kelto::Audio::AudioController;
using Kelto::Audio::StreamGroup;
using platform::Ref;
using platform::Transform;
using Speeches::BrumoSpeech;
using Speeches::DadeduSpeech;
using Speeches::Sounds;

namespace {

// Where a character's eyes are: the anchor at eye level on its face.
Ref<Transform> EyesOf(const BrumoFamilyCharacterModel* model) {
  // The target falls back from the anchor to the eyes' own transform, then to the model's; only a
  // null model gives an empty result.
  if (!model) return {};
  CharacterEyesController* eyes = model->EyesController().get();
  if (!eyes) return Ref<Transform>(&model->transform());
  if (Transform* anchor = eyes->transform().Find("EyesAnchor")) return Ref<Transform>(anchor);
  return Ref<Transform>(&eyes->transform());
}

void LookAt(BrumoFamilyCharacterModel* model, Ref<Transform> target) {
  // An empty target leaves the gaze as it was, so callers may pass an unset point or an empty
  // EyesOf result.
  if (model && model->EyesController() && target) model->EyesController()->LookAt(target, 0);
}

}  // namespace

BrumoCharacterModel* Game13Manager::Brumo() const {
  return _characters ? _characters->BrumoModel.get() : nullptr;
}

DadeduCharacterModel* Game13Manager::Dadedu() const {
  return _characters ? _characters->DadeduModel.get() : nullptr;
}

Ref<SimpleDragController> Game13Manager::Crowbar() const {
  auto helper = GameHelper();
  return helper ? helper->CrowbarDragController() : Ref<SimpleDragController>();
}

Ref<SimpleDragController> Game13Manager::Key() const {
  auto helper = GameHelper();
  return helper ? helper->KeyDragController() : Ref<SimpleDragController>();
}

void Game13Manager::After(float delay, std::function<void(Game13Manager&)> then) {
  Ref<Game13Manager> self(this);
  QDOVirtual::DelayedCall(
      delay,
      [self, then = std::move(then)] {
        // The characters are looked up when the delay ends, not captured when it starts; if either
        // is gone, the chain stops here.
        if (self && self->Brumo() && self->Dadedu()) then(*self);
      },
      true);
}

// --- The intro -------------------------------------------------------------------

void Game13Manager::Tutorial_Intro() {
  BrumoCharacterModel* brumo = Brumo();
  DadeduCharacterModel* dadedu = Dadedu();
  if (!brumo || !dadedu) return;
  LookAt(dadedu, EyesOf(brumo));
  LookAt(brumo, EyesOf(dadedu));
  const float line = brumo->Talk(BrumoSpeech::WeAreAlmostThere).TimeLeft();
  // The second line starts as the first ends, and the papers are enabled after both: with lines of
  // 2 and 3 seconds, that is 5 seconds after the first began.
  After(line, [](Game13Manager& m) {
    const float line = m.Brumo()->Talk(BrumoSpeech::MothersToyIsHere).TimeLeft();
    m.After(line, [](Game13Manager& m) {
      m.PrepareNewspapers();
      if (m._cloudHintNewspaper) m._cloudHintNewspaper->ShowCloudHint();
      if (auto helper = m.GameHelper()) helper->ActiveSomeHelper();
    });
  });
}

// --- The newspapers --------------------------------------------------------------

void Game13Manager::PrepareNewspapers() {
  auto helper = GameHelper();
  if (!helper) return;
  for (const Ref<SimpleTouchHelper>& item : helper->NewspapersHelpers()) {
    Ref<MouseEventHandler> handler = item ? item->MouseHandler() : Ref<MouseEventHandler>();
    if (!handler) continue;
    handler->SetActive(true);
    handler->MouseDown += platform::Bind<void()>(this, &Game13Manager::CheckNewspapersCompelte);
  }
}

void Game13Manager::CheckNewspapersCompelte() {
  auto helper = GameHelper();
  if (!helper || _newspapersCleared) return;
  // A paper counts as cleared once its handler is inactive, so the tapped handler must already be
  // off when this runs. With three papers and one still active, the hint moves on and the stage
  // continues; with all three off, the loop falls through.
  for (const Ref<SimpleTouchHelper>& item : helper->NewspapersHelpers()) {
    Ref<MouseEventHandler> handler = item ? item->MouseHandler() : Ref<MouseEventHandler>();
    if (handler && handler->IsActive()) {
      // Some are left: the hint goes to the next one, for a child who waits.
      helper->ActiveSomeHelper();
      return;
    }
  }
  // The MouseDown subscriptions stay in place, so this flag keeps a further press from starting
  // the crowbar stage again.
  _newspapersCleared = true;
  After(delay_short, [](Game13Manager& m) { m.Tutorial_Crowbar(); });
}

// --- The crowbar -----------------------------------------------------------------

void Game13Manager::Tutorial_Crowbar() {
  if (_cloudHintNewspaper) _cloudHintNewspaper->HideCloudHint();
  // Lets Brumo finish a line still playing before both characters turn to the chest and he walks
  // there.
  After(Brumo()->PlayingSoundDuration() + delay_mini, [](Game13Manager& m) {
    LookAt(m.Brumo(), m._chestPoint);
    LookAt(m.Dadedu(), m._chestPoint);
    const float walk = m.Brumo()->Move(m._nearChestPoint);
    m.After(walk, [](Game13Manager& m) {
      const float line = m.Dadedu()->Talk(DadeduSpeech::Closed, true).TimeLeft();
      m.After(line + delay_short, [](Game13Manager& m) {
        const float line =
            m.Brumo()->Talk(BrumoSpeech::KeyMustBeHere, false, m._chestPoint).TimeLeft();
        m.After(line + delay_short, [](Game13Manager& m) {
          if (auto eyes = m.Dadedu()->EyesController()) eyes->Restore();
          if (m._kyeLocation) m._kyeLocation->SetActive(true);
          if (m._cloudHintIron) m._cloudHintIron->ShowCloudHint();
          if (Ref<SimpleDragController> crowbar = m.Crowbar()) {
            // Bound to the same object that OnCrowbarPlaced unbinds with, and before SetActive, so
            // no drop is missed.
            crowbar->DragComplete += platform::Bind<void()>(&m, &Game13Manager::OnCrowbarPlaced);
            crowbar->SetActive(true);
          }
          if (auto helper = m.GameHelper()) helper->CrowbarHelp();
        });
      });
    });
  });
}

void Game13Manager::TryGetKey() {
  if (_barkAnimator) _barkAnimator->SetTrigger(BARK_TRY_TRIGGERNAME);
  BrumoCharacterModel* brumo = Brumo();
  // Repeated tries set the trigger each time, but the line is spoken only while Brumo is silent,
  // so quick tries do not restart it.
  if (brumo && brumo->PlayingSoundDuration() <= 0) {
    Ref<Transform> crack =
        _kyeLocation ? Ref<Transform>(&_kyeLocation->transform()) : Ref<Transform>();
    brumo->Talk(BrumoSpeech::HereIsKeyBut, false, crack);
  }
}

void Game13Manager::OnCrowbarPlaced() {
  Ref<SimpleDragController> crowbar = Crowbar();
  if (crowbar)
    crowbar->DragComplete -= platform::Bind<void()>(this, &Game13Manager::OnCrowbarPlaced);
  if (_kyeLocation) _kyeLocation->SetActive(false);
  if (_cloudHintIron) _cloudHintIron->HideCloudHint();
  DadeduCharacterModel* dadedu = Dadedu();
  // The unsubscribing and hiding above come first, so they happen even when a missing character
  // ends the chain here.
  if (!dadedu || !Brumo()) return;
  if (crowbar)
    dadedu->TakeObject(Ref<platform::GameObject>(&crowbar->gameObject()), dadedu->HandLeftBone(),
                       false);
  // The object was only deactivated above, not destroyed, so its transform still serves as the
  // place to look at.
  if (_kyeLocation) LookAt(Brumo(), Ref<Transform>(&_kyeLocation->transform()));
  // This pause is fixed and not read from TakeObject, so it does not follow a change in that
  // animation's length; OnKeyPlaced uses the same sum.
  After(0.6f + delay_short, [](Game13Manager& m) { m.Tutorial_Bark(); });
}

// --- The crack pried open ----------------------------------------------------------

void Game13Manager::Tutorial_Bark() {
  const float e = Dadedu()->Stretching().animationEnd();
  // Both waits count from the start of the stretch. If e is 2 and the drop's d is 1, the bark
  // opens at 1 second, the drop animation starts at 2, and the crowbar falls at 2.5.
  After(e / 2, [](Game13Manager& m) {
    if (m._barkAnimator) m._barkAnimator->SetBool(BARK_OPEN_BOOLNAME, true);
  });
  After(e, [](Game13Manager& m) {
    DadeduCharacterModel* dadedu = m.Dadedu();
    const float d = dadedu->DropObject(dadedu->HandLeftBone()).animationEnd();
    m.After(d / 2, [](Game13Manager& m) {
      if (Ref<SimpleDragController> crowbar = m.Crowbar()) {
        if (m._crowbarEndPoint) {
          platform::MoveTo(crowbar->transform(), m._crowbarEndPoint->position(),
                           crowbar_drop_duration)
              .SetUpdate(true);
          platform::RotateLocalTo(crowbar->transform(), m._crowbarEndPoint->eulerAngles(),
                                  crowbar_drop_duration)
              .SetUpdate(true);
        }
        if (platform::SpriteRenderer* picture = crowbar->_movableSpriteRenderer.get())
          picture->sortingLayerName(SORTING_LAYER_FOREGROUND);
      }
      // The key stage opens as the crowbar starts to fall, since its tweens are not waited for.
      m.Tutorial_Key();
      if (m._cloudHintKey) m._cloudHintKey->ShowCloudHint();
    });
  });
}

// --- The key -----------------------------------------------------------------------

void Game13Manager::Tutorial_Key() {
  Ref<SimpleDragController> key = Key();
  if (key) {
    key->DragComplete += platform::Bind<void()>(this, &Game13Manager::OnKeyPlaced);
    // The key's collider is switched on separately from its controller, and both are set as the
    // stage opens.
    key->SetColliderActive(true);
    key->SetActive(true);
  }
  if (auto helper = GameHelper()) helper->KeyHelp();
}

void Game13Manager::OnKeyPlaced() {
  Ref<SimpleDragController> key = Key();
  if (key) key->DragComplete -= platform::Bind<void()>(this, &Game13Manager::OnKeyPlaced);
  if (_cloudHintKey) _cloudHintKey->HideCloudHint();
  BrumoCharacterModel* brumo = Brumo();
  if (!brumo || !Dadedu()) return;
  LookAt(brumo, _chestPoint);
  LookAt(Dadedu(), _chestPoint);
  if (key)
    brumo->TakeObject(Ref<platform::GameObject>(&key->gameObject()), brumo->HandLeftBone(), false);
  After(0.6f + delay_short, [](Game13Manager& m) { m.OpenChest(); });
}

void Game13Manager::OpenChest() {
  const float e = Brumo()->OpenChestLock().animationEnd();
  // Two branches run from the start of the lock animation: this one plays the sounds and leads on
  // to the toy, the other opens the chest at e / 2. The toy scene therefore depends on the sounds'
  // lengths, not on e.
  After(delay_short, [](Game13Manager& m) {
    const float chest = AudioController::PlaySound(Sounds::OpenChest, StreamGroup::FX).TimeLeft();
    Ref<Game13Manager> self(&m);
    // Called directly and not through After, so this wait needs only the manager; the characters
    // are checked again before Tutorial_Toy.
    platform::Tweens::DelayedCall(
        chest,
        [self] {
          if (!self) return;
          const float tadam = AudioController::PlaySound(Sounds::Tadam, StreamGroup::FX).TimeLeft();
          self->After(tadam, [](Game13Manager& m) { m.Tutorial_Toy(); });
        },
        true);
  });
  After(e / 2, [](Game13Manager& m) {
    if (m._chestAnimator) m._chestAnimator->SetBool(CHEST_OPEN_BOOLNAME, true);
    if (Ref<SimpleDragController> key = m.Key())
      if (platform::SpriteRenderer* picture = key->_movableSpriteRenderer.get())
        platform::FadeTo(*picture, 0, key_fade_duration).SetUpdate(true);
  });
}

// --- The toy and the end -------------------------------------------------------------

void Game13Manager::Tutorial_Toy() {
  // Counted from the start of Brumo's line, not its end, so the two may overlap; the steps below
  // follow Brumo's line alone.
  After(delay_middle, [](Game13Manager& m) { m.Dadedu()->Talk(DadeduSpeech::ItsSoBeautiful); });
  const float line = Brumo()->Talk(BrumoSpeech::HowLovely).TimeLeft();
  After(line + delay_short, [](Game13Manager& m) {
    const float line = m.Brumo()->Talk(BrumoSpeech::LetsTakeInHomeToMother).TimeLeft();
    m.After(line + delay_long, [](Game13Manager& m) { m.Tutorial_End(); });
  });
}

void Game13Manager::Tutorial_End() {
  if (_bannerObject) _bannerObject->SetActive(false);
  // Games 11 and 12 finish through AGameManager::Tutorial_End, whereas this one calls
  // LastLeveComplete in its place.
  LastLeveComplete();
}

}  // namespace Game::Game13
