#include "game/minigames/games/game12/game12_manager.h"

#include <utility>

#include "game/characters/brumo_speech.h"
#include "game/characters/character_eyes_controller.h"
#include "game/characters/dadedu_speech.h"
#include "game/helpers/qdo_virtual.h"
#include "game/minigames/framework/track_completion.h"
#include "platform/object/delegate.h"
#include "platform/tween/component_tweens.h"
#include "platform/tween/tweens.h"

namespace Game::Game12 {

using Characters::BrumoCharacterModel;
using Characters::BrumoFamilyCharacterModel;
using Characters::DadeduCharacterModel;
using Helpers::QDOVirtual;
using platform::Ref;
using platform::Transform;
using Speeches::BrumoSpeech;
using Speeches::DadeduSpeech;

namespace {

// Where a character's eyes are: the anchor at eye level on its face.
Ref<Transform> EyesOf(const BrumoFamilyCharacterModel* model) {
  if (!model) return {};
  Characters::CharacterEyesController* eyes = model->EyesController().get();
  if (!eyes) return Ref<Transform>(&model->transform());
  if (Transform* anchor = eyes->transform().Find("EyesAnchor")) return Ref<Transform>(anchor);
  return Ref<Transform>(&eyes->transform());
}

}  // namespace

BrumoCharacterModel* Game12Manager::Brumo() const {
  return _characters ? _characters->BrumoModel.get() : nullptr;
}

DadeduCharacterModel* Game12Manager::Dadedu() const {
  return _characters ? _characters->DadeduModel.get() : nullptr;
}

Ref<MouseEventHandler> Game12Manager::Switch() const {
  auto helper = GameHelper();
  return helper && helper->_lamppSwitcherHelper ? helper->_lamppSwitcherHelper->MouseHandler()
                                                : Ref<MouseEventHandler>();
}

void Game12Manager::After(float delay, std::function<void(Game12Manager&)> then) {
  Ref<Game12Manager> self(this);
  QDOVirtual::DelayedCall(
      delay,
      [self, then = std::move(then)] {
        if (self && self->Brumo() && self->Dadedu()) then(*self);
      },
      false);
}

// --- The intro: the dark room ------------------------------------------------------

void Game12Manager::Tutorial_Intro() {
  if (_cloudHintSwitch) _cloudHintSwitch->ShowCloudHint();
  // The switch is still until now, so that a tap before the bubble is no
  // answer to it.
  if (Ref<MouseEventHandler> lampSwitch = Switch()) lampSwitch->SetActive(true);
  if (auto helper = GameHelper()) helper->LampSwitcherHelp();
}

// --- The lamp ------------------------------------------------------------------------

void Game12Manager::Tutorial_Afraid() {
  // Off before the intro and once switched: neither an early touch nor a
  // second one (a tap, or the hint acting) counts.
  Ref<MouseEventHandler> lampSwitch = Switch();
  if (!lampSwitch || !lampSwitch->IsActive()) return;
  lampSwitch->SetActive(false);
  // The hint acting for the player raises no touch-up, so it is stopped here.
  if (auto helper = GameHelper(); helper && helper->_lamppSwitcherHelper)
    helper->_lamppSwitcherHelper->SetHelperActive(false);

  if (_lampLight) _lampLight->gameObject().SetActive(true);
  if (_cloudHintSwitch) _cloudHintSwitch->HideCloudHint();
  if (_darkness) platform::FadeTo(*_darkness, 0, darkness_fade);
  BrumoCharacterModel* brumo = Brumo();
  DadeduCharacterModel* dadedu = Dadedu();
  if (!brumo || !dadedu) return;
  if (auto eyes = dadedu->EyesController()) eyes->LookAt(EyesOf(brumo), 0);
  const float line = dadedu->Talk(DadeduSpeech::ItsScaryLetsGetOutOfHere);
  After(line, [](Game12Manager& m) {
    const float answer = m.Brumo()->Talk(BrumoSpeech::NoJiWeHere, false, EyesOf(m.Dadedu()));
    m.ActiveBrush();
    m.After(answer + delay_middle, [](Game12Manager& m) {
      if (auto eyes = m.Dadedu()->EyesController()) eyes->Restore();
      if (!m._brushPlaced && m._cloudHintBrush) m._cloudHintBrush->ShowCloudHint();
    });
  });
}

// --- The brush -----------------------------------------------------------------------

void Game12Manager::ActiveBrush() {
  auto helper = GameHelper();
  if (Ref<SimpleDragController> brush =
          helper ? helper->DustDragController() : Ref<SimpleDragController>()) {
    brush->DragComplete += platform::Bind<void()>(this, &Game12Manager::OnBrushPlaced);
    brush->SetActive(true);
  }
  if (helper) helper->DustHelp();
}

void Game12Manager::OnBrushPlaced() {
  _brushPlaced = true;
  auto helper = GameHelper();
  Ref<SimpleDragController> brush =
      helper ? helper->DustDragController() : Ref<SimpleDragController>();
  if (brush) brush->DragComplete -= platform::Bind<void()>(this, &Game12Manager::OnBrushPlaced);
  BrumoCharacterModel* brumo = Brumo();
  float take = 0;
  if (brumo && brush) {
    Ref<platform::GameObject> object = brush->MovableObject();
    if (!object) object = Ref<platform::GameObject>(brush->gameObject());
    take = brumo->TakeObject(object, brumo->HandLeftBone(), false);
  }
  if (_cloudHintBrush) _cloudHintBrush->HideCloudHint();
  After(take + delay_short, [](Game12Manager& m) { m.Tutorial_Dust(); });
}

// --- The sweep -----------------------------------------------------------------------

void Game12Manager::Tutorial_Dust() {
  BrumoCharacterModel* brumo = Brumo();
  if (!brumo) return;
  const platform::TrackEntry stretch = brumo->Stretch();
  After(delay_short, [](Game12Manager& m) {
    if (m._spider) m._spider->gameObject().SetActive(false);
    if (m._spiderweb) {
      platform::FadeTo(*m._spiderweb, 0, web_fade);
      platform::ScaleTo(m._spiderweb->transform(), 0, web_fade);
    }
  });
  Ref<Game12Manager> self(this);
  WhenTrackCompletes(stretch, [self] {
    if (self && self->Brumo()) self->Tutorial_Door();
  });
}

// --- The door ------------------------------------------------------------------------

void Game12Manager::Tutorial_Door() {
  if (BrumoCharacterModel* brumo = Brumo()) brumo->Talk(BrumoSpeech::WayIsClear);
  auto helper = GameHelper();
  if (helper) helper->DoorHelp();
  if (Ref<MouseEventHandler> door = helper ? helper->DoorController() : Ref<MouseEventHandler>())
    door->SetActive(true);
}

void Game12Manager::Tutorial_Joy() {
  auto helper = GameHelper();
  Ref<MouseEventHandler> door = helper ? helper->DoorController() : Ref<MouseEventHandler>();
  if (!door || !door->IsActive()) return;
  door->SetActive(false);
  // Acting for the player raises no touch-up: the door's hint stops here.
  if (helper->_doorHelper) helper->_doorHelper->SetHelperActive(false);
  CharactersJoy();
  // Read from Brumo, not from the joy's handle: a line that did not start
  // has no time left here, where its handle would answer a stand-in.
  const float line = Brumo() ? Brumo()->PlayingSoundDuration() : 0;
  After(line + delay_long, [](Game12Manager& m) { m.Tutorial_End(); });
}

// --- The end -------------------------------------------------------------------------

void Game12Manager::Tutorial_End() {
  if (_bannerObject) _bannerObject->SetActive(false);
  AGameManager::Tutorial_End();
}

}  // namespace Game::Game12
