/*
 * Runs the parrot game as a chain of steps, each started by a delayed call or by an event from the
 * drawer, the food or the door. The handlers that start a step are detached again when that step
 * runs, which keeps it from running twice. The parrot's attacks repeat beside this chain until the
 * sieving begins. The drawer has two sets of listeners: SubscribeDrawer's pair switches the food's
 * draggability, while the hint pair lasts only from the drawer step to the food's drop.
 */
#include "game/minigames/games/game7/game7_manager.h"

#include <functional>
#include <utility>

#include "game/characters/brumo_speech.h"
#include "game/characters/character_eyes_controller.h"
#include "game/characters/dadedu_speech.h"
#include "game/helpers/qdo_virtual.h"
#include "platform/object/delegate.h"
#include "platform/render/sprite_renderer.h"

namespace Game::Game7 {

using Characters::BrumoFamilyCharacterModel;
using Helpers::QDOVirtual;
using platform::Ref;
using platform::Transform;
using Speeches::BrumoSpeech;
using Speeches::DadeduSpeech;

namespace {

constexpr const char* kFoodInHandLayer = "Foreground";

// "After t s" of the script: a tracked call on scaled time that does nothing
// once the manager or its characters are gone.
platform::Tween After(float delay, Ref<Game7Manager> self,
                      std::function<void(Game7Manager&)> step) {
  // Steps may use the manager and both models without checks of their own: a call that finds one
  // of them gone is dropped, and the steps it would have started go with it.
  return QDOVirtual::DelayedCall(
      delay,
      [self, step = std::move(step)] {
        if (self && self->_characters && self->_characters->BrumoModel &&
            self->_characters->DadeduModel)
          step(*self);
      },
      false);
}

void LookAt(BrumoFamilyCharacterModel& model, Ref<Transform> target) {
  if (auto eyes = model.EyesController(); eyes && target) eyes->LookAt(std::move(target), 0);
}

// An absent parrot gives an empty reference, which LookAt ignores.
Ref<Transform> TransformOf(const Ref<ParrotController>& parrot) {
  return parrot ? Ref<Transform>(parrot->transform()) : Ref<Transform>();
}

}  // namespace

// Empty when the helper or its food item is absent, so callers test the result before using it.
Ref<SimpleDragController> Game7Manager::Food() const {
  auto helper = GameHelper();
  return helper && helper->FoodHelper() ? helper->FoodHelper()->DragController()
                                        : Ref<SimpleDragController>();
}

// The scene sets the drawer after adding the manager: the first enable may
// come before it is there.
void Game7Manager::Start() {
  AGameManager::Start();
  // OnEnable may have subscribed already; the flag in SubscribeDrawer then makes this call do
  // nothing.
  if (isActiveAndEnabled()) SubscribeDrawer(true);
}

void Game7Manager::OnEnable() {
  AGameManager::OnEnable();
  SubscribeDrawer(true);
}

void Game7Manager::OnDisable() {
  SubscribeDrawer(false);
  AGameManager::OnDisable();
}

void Game7Manager::SubscribeDrawer(bool on) {
  // SetFoodDragActive flips the state, so a handler attached twice would flip it twice per opening
  // and leave it unchanged; the flag prevents that. With no drawer set the flag stays as it was,
  // so Start can still subscribe after an early OnEnable.
  if (!_bedsidetableController || on == _drawerSubscribed) return;
  _drawerSubscribed = on;
  auto toggle = platform::Bind<void()>(this, &Game7Manager::SetFoodDragActive);
  if (on) {
    _bedsidetableController->Opened += toggle;
    _bedsidetableController->Closed += toggle;
  } else {
    _bedsidetableController->Opened -= toggle;
    _bedsidetableController->Closed -= toggle;
  }
}

void Game7Manager::SetFoodDragActive() {
  // The switch is relative: food that starts undraggable turns on at the first opening and off at
  // the next closing. The result therefore depends on the starting state and on openings and
  // closings alternating.
  if (auto food = Food()) food->SetActive(!food->IsActive);
}

void Game7Manager::Tutorial_Intro() {
  ParrotAttacks();
  auto& brumo = *_characters->BrumoModel;
  LookAt(brumo, TransformOf(_parrotController));
  After(delay_middle, Self(), [](Game7Manager& m) {
    const float line = m._characters->BrumoModel->Talk(BrumoSpeech::HungryParrot);
    After(line, m.Self(), [](Game7Manager& m) { m.Turorial_FindFood(); });
  });
}

void Game7Manager::ParrotAttacks() {
  if (_parrotController) _parrotController->Attack();
  Ref<Game7Manager> self = Self();
  // Each attack books the next, at 0, 8.4, 16.8 s and so on, and overwrites the stored tween. The
  // field thus holds the one pending call, and killing it ends the whole loop. Unlike After, this
  // call does not depend on the character models.
  _parrotAtacksTween = QDOVirtual::DelayedCall(
      parrot_attack_interval,
      [self] {
        if (self) self->ParrotAttacks();
      },
      false);
}

void Game7Manager::Turorial_FindFood() {
  if (_cloudHintDrawer) _cloudHintDrawer->ShowCloudHint();
  if (_bedsidetableController) {
    _bedsidetableController->Opened +=
        platform::Bind<void()>(this, &Game7Manager::ShowFoodCloudHint);
    _bedsidetableController->Closed +=
        platform::Bind<void()>(this, &Game7Manager::ShowDrawerCloudHint);
  }
  if (auto food = Food())
    food->DragComplete += platform::Bind<void()>(this, &Game7Manager::Turorial_SeiveFood);
  // Made active after the handlers are attached, so the first opening in this step already
  // switches the hints.
  if (_bedsidetableController) _bedsidetableController->SetActive(true);
  if (auto helper = GameHelper()) helper->FoodHelp();
}

void Game7Manager::ShowFoodCloudHint() {
  if (_cloudHintDrawer) _cloudHintDrawer->HideCloudHint();
  if (_cloudHintFood) _cloudHintFood->ShowCloudHint();
}

void Game7Manager::ShowDrawerCloudHint() {
  if (_cloudHintFood) _cloudHintFood->HideCloudHint();
  if (_cloudHintDrawer) _cloudHintDrawer->ShowCloudHint();
}

void Game7Manager::Turorial_SeiveFood() {
  if (_cloudHintFood) _cloudHintFood->HideCloudHint();
  // The helper may have brought the food out of the shut drawer.
  if (_cloudHintDrawer) _cloudHintDrawer->HideCloudHint();
  // The food is Brumo's now: the drawer no longer has a say in it.
  if (_bedsidetableController) {
    _bedsidetableController->Opened -=
        platform::Bind<void()>(this, &Game7Manager::ShowFoodCloudHint);
    _bedsidetableController->Closed -=
        platform::Bind<void()>(this, &Game7Manager::ShowDrawerCloudHint);
  }
  // Without this, shutting the drawer would flip the draggability of food already in Brumo's hand.
  SubscribeDrawer(false);
  Ref<SimpleDragController> food = Food();
  if (food) food->DragComplete -= platform::Bind<void()>(this, &Game7Manager::Turorial_SeiveFood);
  // Tested only after the handlers are detached, so leaving early here does not keep them
  // attached.
  if (!_characters || !_characters->BrumoModel || !_characters->DadeduModel) return;
  auto& brumo = *_characters->BrumoModel;
  auto& dadedu = *_characters->DadeduModel;
  if (food) {
    Ref<platform::GameObject> object = food->MovableObject();
    // Falls back to the controller's own object when no separate movable one is given.
    if (!object) object = Ref<platform::GameObject>(food->gameObject());
    brumo.TakeObject(object, brumo.HandLeftBone(), false);
    if (auto picture = food->MovableSpriteRenderer()) picture->sortingLayerName(kFoodInHandLayer);
  }
  dadedu.SetFaceDirection(true);
  LookAt(dadedu, TransformOf(_parrotController));
  After(brumo.PlayingSoundDuration() + delay_short, Self(), [](Game7Manager& m) {
    // Killed before the sieving starts; left pending, the next attack could come while the parrot
    // is eating.
    QDOVirtual::KillTween(m._parrotAtacksTween);
    const float d = m._characters->BrumoModel->SieveFood();
    // This call and the next both count from the start of the sieving: with d = 3 s the bowl's
    // food appears and the parrot eats at 1.5 s, and the door step follows at 3 s.
    After(d / 2, m.Self(), [](Game7Manager& m) {
      if (m._parrotFood) m._parrotFood->SetActive(true);
      if (m._parrotController) m._parrotController->Eat(true);
    });
    After(d, m.Self(), [](Game7Manager& m) { m.Turorial_OpenDoor(); });
  });
}

void Game7Manager::Turorial_OpenDoor() {
  auto& brumo = *_characters->BrumoModel;
  // Releases the gaze that Tutorial_Intro fixed on the parrot.
  if (auto eyes = brumo.EyesController()) eyes->Restore();
  brumo.Talk(BrumoSpeech::TheWayIsClean);
  if (_doorController) {
    _doorController->Opened += platform::Bind<void()>(this, &Game7Manager::Tutorial_Joy);
    _doorController->SetActive(true);
  }
  if (auto helper = GameHelper()) helper->DoorHelp();
}

void Game7Manager::Tutorial_Joy() {
  if (_doorController) {
    // Deactivated and detached first, so a further opening cannot start a second ending.
    _doorController->SetActive(false);
    _doorController->Opened -= platform::Bind<void()>(this, &Game7Manager::Tutorial_Joy);
  }
  if (auto helper = GameHelper(); helper && helper->_doorHelper) helper->_doorHelper->Complete();
  if (!_characters || !_characters->BrumoModel) return;
  After(delay_mini, Self(),
        [](Game7Manager& m) { m._characters->DadeduModel->Talk(DadeduSpeech::HoorayHooray); });
  const float line = _characters->BrumoModel->Talk(BrumoSpeech::Joy());
  // Timed on Brumo's line alone: a 2 s line ends the game at 2 s plus delay_long. Dadedu's cheer,
  // begun delay_mini in, does not lengthen the wait.
  After(line + delay_long, Self(), [](Game7Manager& m) {
    if (m._bannerObject) m._bannerObject->SetActive(false);
    m.AGameManager::Tutorial_End();
  });
}

}  // namespace Game::Game7
