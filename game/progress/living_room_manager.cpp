/*
 * Runs the introduction as a chain in which Tutorial_Intro leads through the numbered steps to
 * Tutorial_End. A step starts its voice or movement, takes the duration it gets back, and
 * schedules the follow-ups with After. Absent characters contribute a duration of 0, so the chain
 * still reaches the map. The skip button bypasses the chain and requests the map directly.
 */
#include "game/progress/living_room_manager.h"

#include <algorithm>
#include <utility>

#include "audio/audio_controller_base.h"
#include "game/characters/brumo_speech.h"
#include "game/characters/character_eyes_controller.h"
#include "game/characters/dadedu_speech.h"
#include "game/characters/grandmother_speech.h"
#include "game/characters/tutorial_speech.h"
#include "game/helpers/qdo_virtual.h"
#include "game/scene_loader.h"
#include "platform/object/delegate.h"
#include "platform/object/game_object.h"

namespace Game {

using Helpers::QDOVirtual;
namespace speech = Speeches;

namespace {

// Adding and removing the listener both build it here, so the delegate removed in OnDisable equals
// the one added in OnEnable.
platform::Delegate<void()> SkipListener(LivingRoomManager* manager) {
  return platform::Delegate<void()>::Bind(manager, &LivingRoomManager::CutSceneComplete);
}

}  // namespace

void LivingRoomManager::OnEnable() {
  if (_skipButton) _skipButton->onClick += SkipListener(this);
}

void LivingRoomManager::OnDisable() {
  if (_skipButton) _skipButton->onClick -= SkipListener(this);
}

void LivingRoomManager::Start() {
  AGameManager::Start();
  if (Grandma()) Grandma()->IdleSit();
}

platform::Ref<Characters::BrumoCharacterModel> LivingRoomManager::Brumo() const {
  return _characters ? _characters->BrumoModel : nullptr;
}
platform::Ref<Characters::DadeduCharacterModel> LivingRoomManager::Dadedu() const {
  return _characters ? _characters->DadeduModel : nullptr;
}
platform::Ref<Characters::GrandmotherCharacterModel> LivingRoomManager::Grandma() const {
  return _characters ? _characters->GrandmotherModel : nullptr;
}

void LivingRoomManager::After(float seconds, std::function<void()> step) {
  platform::Ref<LivingRoomManager> self(this);
  // The clamp matters when a caller subtracts from a duration: with Brumo absent, Tutorial_Intro
  // asks for 0 - delay_short, which becomes 0. The steps capture a raw `this`, so the test of
  // `self` is what keeps them from running on a destroyed manager.
  QDOVirtual::DelayedCall(std::max(seconds, 0.0f), [self, step = std::move(step)] {
    if (self) step();
  });
}

void LivingRoomManager::MoveCamera(const platform::Ref<platform::Transform>& point, float size) {
  // Without a camera mover the shots are skipped, but the timing of the script stays the same.
  if (_cameraMove) _cameraMove->MoveCamera(point, size);
}

void LivingRoomManager::Tutorial_Intro() {
  auto brumo = Brumo();
  auto dadedu = Dadedu();
  const float arrive = brumo ? brumo->Move(_brumoDefaultPoint, true, true) : 0;
  const float dadeduArrives = dadedu ? dadedu->Move(_dadeduDefaultPoint, true, true) : 0;
  // Dadedu turns when his own walk ends; the story itself waits for Brumo alone.
  After(dadeduArrives, [this] {
    if (Dadedu()) Dadedu()->SetFaceDirection(true);
  });
  // The narration begins delay_short before Brumo arrives, overlapping the end of his walk.
  After(arrive - delay_short, [this] {
    Tutorial_1_Come();
    if (_skipButton) _skipButton->gameObject().SetActive(true);
  });
}

void LivingRoomManager::Tutorial_1_Come() {
  // `t` is the narration plus a pause. With t = 8 s the photo is shown at 4 s, and the children's
  // close-up and the next step come at 8 s.
  const float t = Kelto::Audio::AudioControllerBase::PlayVoice(
                      speech::TutorialSpeech::TuvaAndGiWereAtGrandmother, 1)
                      .TimeLeft() +
                  delay_middle;
  After(t / 2, [this] {
    if (Brumo()) Brumo()->LookUpUHands();
    MoveCamera(_toyPhotoCameraPosition, kToyPhotoSize);
  });
  After(t, [this] {
    MoveCamera(_TuvaCameraPosition, kChildrenSize);
    Tutorial_2_Toy();
  });
}

void LivingRoomManager::Tutorial_2_Toy() {
  auto brumo = Brumo();
  const float line =
      brumo ? brumo->Talk(speech::BrumoSpeech::WhatABeautifulTojMotherHas, false, nullptr).Length()
            : 0;
  // Dadedu reacts during Brumo's line: for a 3 s line he looks up after 1 s and answers after 3 s.
  After(line / 3, [this] {
    if (Dadedu()) Dadedu()->LookUp();
  });
  After(line, [this] {
    // This continuation is called by the sound's completion and not through After, so it needs its
    // own check that the manager still exists.
    platform::Ref<LivingRoomManager> self(this);
    auto next = [self] {
      if (self) self->Tutorial_3_Grandmother();
    };
    // With no Dadedu there is no sound to wait for, so the script goes on at once.
    if (!Dadedu()) return next();
    // An empty sound (a missing clip) completes on the next frame.
    Dadedu()->Talk(speech::DadeduSpeech::Balletdancer).OnComplete(next);
  });
}

void LivingRoomManager::Tutorial_3_Grandmother() {
  auto grandma = Grandma();
  if (grandma && grandma->EyesController())
    grandma->EyesController()->LookAt(_childrenPositionEyesLook, 0);
  MoveCamera(_GrandmaCameraPosition, kGrandmaSize);
  const float t =
      grandma ? grandma->TalkSit(speech::GrandmotherSpeech::WhenYourMotherGotOlder).TimeLeft() : 0;
  // The children turn to Grandmother a fifth of the way into her story, 2 s into a 10 s line.
  After(t / 5, [this] {
    auto dadedu = Dadedu();
    auto brumo = Brumo();
    if (dadedu) dadedu->SetFaceDirection(false);
    if (dadedu && dadedu->EyesController())
      dadedu->EyesController()->LookAt(_grandmaPositionEyesLook, 0);
    if (brumo && brumo->EyesController())
      brumo->EyesController()->LookAt(_grandmaPositionEyesLook, 0);
  });
  After(t, [this] {
    if (_cameraMove) _cameraMove->MoveBack();
    if (Brumo()) Brumo()->Talk(speech::BrumoSpeech::ThisIsVeryBad);
    // Dadedu starts delay_short after Brumo, so the two lines are staggered and don't begin
    // together.
    After(delay_short, [this] {
      if (Dadedu()) Dadedu()->Talk(speech::DadeduSpeech::ThisIsVeryBad, true);
    });
    // Called without waiting for the children's lines, so the 1.6 s of kClosingLineDelay count
    // from the moment Brumo starts speaking.
    Tutorial_End();
  });
}

void LivingRoomManager::Tutorial_End() {
  After(kClosingLineDelay, [this] {
    auto grandma = Grandma();
    const float t =
        grandma ? grandma->TalkSit(speech::GrandmotherSpeech::NoNeedToBeSad).TimeLeft() : 0;
    // The duration is measured after the line has started, so the map waits for her to finish;
    // without Grandmother it is 0 and the switch follows directly.
    After(t, [] { SceneLoader::SwitchToScene(Scenes::Map, -1); });
  });
}

void LivingRoomManager::CutSceneComplete() {
  SceneLoader::SwitchToScene(Scenes::Map, -1);
}

}  // namespace Game
