/*
 * Drives the level through delayed calls, events and track completions, with a step arming what
 * the next one listens for. The chair's drop starts the climb, the chest's `AfterOpen` starts the
 * key step, and the key's drop leads to the door and the way out. The talk at the cupboard's first
 * opening is a side branch: the key step does not wait for it, and `_keyStepStarted` keeps its
 * late callback from showing a bubble that is no longer wanted.
 */
#include "game/minigames/games/game5/game5_manager.h"

#include <span>

#include "game/characters/brumo_speech.h"
#include "game/characters/character_eyes_controller.h"
#include "game/characters/dadedu_speech.h"
#include "game/helpers/qdo_virtual.h"
#include "game/minigames/framework/track_completion.h"
#include "platform/object/delegate.h"

namespace Game::Game5 {

using Helpers::QDOVirtual;
using platform::Ref;
using platform::Transform;
using Speeches::BrumoSpeech;
using Speeches::DadeduSpeech;

namespace {

std::span<const Ref<Transform>> Path(const std::vector<Ref<Transform>>& path) {
  return std::span<const Ref<Transform>>(path);
}

}  // namespace

void Game5Manager::After(float delay, std::function<void(Game5Manager&)> step) {
  Ref<Game5Manager> self(this);
  QDOVirtual::DelayedCall(
      delay,
      [self, step = std::move(step)] {
        // `_characters` is tested along with the manager, so the steps use it without a test of
        // their own.
        if (self && self->_characters) step(*self);
      },
      false);
}

// The chair is reached through its helper item; when the helper or the item is missing the result
// is empty, and callers skip their work on the chair.
Ref<SimpleDragController> Game5Manager::Chair() const {
  auto helper = GameHelper();
  return helper && helper->ChairHelper() ? helper->ChairHelper()->DragController()
                                         : Ref<SimpleDragController>();
}

Ref<SimpleDragController> Game5Manager::Key() const {
  auto helper = GameHelper();
  return helper && helper->KeyHelper() ? helper->KeyHelper()->DragController()
                                       : Ref<SimpleDragController>();
}

// --- The intro and the chair ------------------------------------------------------

void Game5Manager::Tutorial_Intro() {
  auto& brumo = *_characters->BrumoModel;
  if (auto eyes = brumo.EyesController()) eyes->LookAt(_door, 0);
  const float length = brumo.Talk(BrumoSpeech::ThePassageToTheSecondFloorIsClosed).Length();
  // Both waits count from the start of the line: with a line of 3 s Brumo turns to the cupboard at
  // 1 s, and the chair step comes `delay_short` after 3 s.
  After(length / 3, [](Game5Manager& m) {
    auto& brumo = *m._characters->BrumoModel;
    brumo.SetFaceDirection(true);
    if (auto eyes = brumo.EyesController(); eyes && m._cupboardDoorController)
      eyes->LookAt(Ref<Transform>(&m._cupboardDoorController->transform()), 0);
  });
  After(length + delay_short, [](Game5Manager& m) {
    auto& brumo = *m._characters->BrumoModel;
    brumo.Idle2Eyes();
    if (auto eyes = brumo.EyesController()) eyes->Restore();
    m.Tutorial_Chair();
  });
}

void Game5Manager::Tutorial_Chair() {
  if (auto helper = GameHelper()) helper->ChairHelp();
  if (_cloudHintChair) _cloudHintChair->ShowCloudHint();
  if (auto chair = Chair()) {
    chair->SetActive(true);
    chair->DragComplete += platform::Bind<void()>(this, &Game5Manager::OnChairPlaced);
  }
}

void Game5Manager::OnChairPlaced() {
  if (auto chair = Chair(); chair && chair->MovableSpriteRenderer())
    chair->MovableSpriteRenderer()->sortingLayerName(chair_sorting_layer);
  // This only queues the climb, behind the sound Brumo is playing and a pause.
  Tutorial_Chest();
  if (_cloudHintChair) _cloudHintChair->HideCloudHint();
}

// --- Up on the chair: the cupboard and the chest ----------------------------------

void Game5Manager::Tutorial_Chest() {
  After(_characters->BrumoModel->PlayingSoundDuration() + delay_short, [](Game5Manager& m) {
    const float walk = m._characters->BrumoModel->Move(Path(m._nearChairPath), false);
    m.After(walk + delay_short, [](Game5Manager& m) {
      // Without a point on the chair the chain ends here, before the cupboard is enabled or the
      // chest listened to.
      if (!m._onChairPoint) return;
      const float jump = m._characters->BrumoModel->Jump(m._onChairPoint->position());
      m.After(jump + delay_short, [](Game5Manager& m) {
        m._characters->BrumoModel->SetFaceDirection(false);
        if (m._cloudHintDoor) m._cloudHintDoor->ShowCloudHint();
        if (auto helper = m.GameHelper()) helper->ChestHelp();
        if (CupboardDoorController* cupboard = m._cupboardDoorController.get()) {
          // The two listeners serve different steps: the cupboard's `Opened` brings the talk, the
          // chest's `AfterOpen` the key step.
          cupboard->Opened += platform::Bind<void()>(&m, &Game5Manager::CupboardDoorTalk);
          cupboard->SetActive(true);
        }
        if (m._chestController)
          m._chestController->AfterOpen += platform::Bind<void()>(&m, &Game5Manager::Tutorial_Key);
      });
    });
  });
}

void Game5Manager::CupboardDoorTalk() {
  // Removed at the first call, so shutting and reopening the cupboard does not repeat the talk.
  // The delegate must name the same object and method as the one added in `Tutorial_Chest`.
  if (_cupboardDoorController)
    _cupboardDoorController->Opened -=
        platform::Bind<void()>(this, &Game5Manager::CupboardDoorTalk);
  if (_cloudHintDoor) _cloudHintDoor->HideCloudHint();
  Ref<Game5Manager> self(this);
  _characters->BrumoModel->Talk(BrumoSpeech::TheKeyIsHereSomewhereLetsFindIt).OnComplete([self] {
    // The player may reach the chest while Brumo is still talking. The flag holds even if the
    // chest has been shut again; `IsOpen` covers a chest that is open before the key step has
    // begun.
    if (!self || self->_keyStepStarted) return;
    if (self->_chestController && self->_chestController->IsOpen()) return;
    if (self->_cloudHintChest) self->_cloudHintChest->ShowCloudHint();
  });
}

void Game5Manager::Tutorial_Key() {
  _keyStepStarted = true;
  if (_cloudHintChest) _cloudHintChest->HideCloudHint();
  // The key step runs once: if the chest were still listened to, opening it again would add
  // `OnKeyPlaced` a second time.
  if (_chestController)
    _chestController->AfterOpen -= platform::Bind<void()>(this, &Game5Manager::Tutorial_Key);
  if (_cloudHintKey) _cloudHintKey->ShowCloudHint();
  if (auto key = Key()) {
    key->DragComplete += platform::Bind<void()>(this, &Game5Manager::OnKeyPlaced);
    key->SetActive(true);
  }
  if (auto helper = GameHelper()) helper->KeyHelp();
}

void Game5Manager::OnKeyPlaced() {
  if (_cloudHintKey) _cloudHintKey->HideCloudHint();
  auto& dadedu = *_characters->DadeduModel;
  if (auto key = Key())
    dadedu.TakeObject(Ref<platform::GameObject>(&key->gameObject()), dadedu.HandLeftBone(), false);
  // The 2 s wait is queued with or without a key, so the door step still follows.
  After(key_taken_wait, [](Game5Manager& m) { m.Tutorial_OpenDoor(); });
}

// --- The door and the way out ---------------------------------------------------

void Game5Manager::Tutorial_OpenDoor() {
  for (const auto& sprite : _spritesBeforeBrumo)
    if (sprite) sprite->sortingLayerName(sprites_before_brumo_sorting_layer);
  // The first point of the path serves twice, as the target of the jump and as the start of the
  // walk. If it is missing, the chain ends here.
  if (_nearTheDoorPath.empty() || !_nearTheDoorPath.front()) return;
  const float jump = _characters->BrumoModel->Jump(_nearTheDoorPath.front()->position());
  After(jump, [](Game5Manager& m) {
    const float walk = m._characters->BrumoModel->Move(Path(m._nearTheDoorPath));
    m.After(walk, [](Game5Manager& m) {
      if (auto key = m.Key(); key && key->MovableSpriteRenderer())
        key->MovableSpriteRenderer()->flipY(true);
      Ref<Game5Manager> self(&m);
      // The door waits for Dadedu's animation track to complete, not for a number of seconds.
      WhenTrackCompletes(m._characters->DadeduModel->OpenDoor("", true), [self] {
        if (!self || !self->_doorController) return;
        const float turn = self->_doorController->Open();
        // The end starts while the door is still moving: 0.5 s into a turn of 1 s.
        self->After(turn / 2, [](Game5Manager& m) { m.Tutorial_End(); });
      });
    });
  });
}

void Game5Manager::Tutorial_End() {
  _characters->BrumoModel->Talk(BrumoSpeech::Joy());
  // Nothing waits for the joy line to finish: Dadedu's cheer and the exit are both timed from its
  // start, at `delay_mini` and 2.4 s.
  After(delay_mini,
        [](Game5Manager& m) { m._characters->DadeduModel->Talk(DadeduSpeech::HoorayHooray); });
  After(exit_wait, [](Game5Manager& m) {
    m._characters->DadeduModel->Move(Path(m._dadeduExitPath), false, true);
    m.After(delay_short, [](Game5Manager& m) {
      m._characters->BrumoModel->Move(Path(m._brumoExitPath), false, true);
    });
    // Counted from the moment Dadedu sets off, like Brumo's start above. The lengths of the two
    // walks are not used, so `delay_long` alone decides how much of them is seen before the base
    // end.
    m.After(delay_long, [](Game5Manager& m) {
      if (m._bannerObject) m._bannerObject->SetActive(false);
      m.AGameManager::Tutorial_End();
    });
  });
}

}  // namespace Game::Game5
