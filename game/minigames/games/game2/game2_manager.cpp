/*
 * Plays the level as a chain of steps, each scheduling the next from the length of a spoken line,
 * a walk or an animation. Two steps wait for the player instead: a finished drag of the scoop
 * starts the cactus part, and a finished drag of the key starts the door part. In between the
 * characters act alone, passing the scoop from hand to floor. A step that lacks a character or
 * object it needs returns without scheduling its successor, so the chain stops there.
 */
#include "game/minigames/games/game2/game2_manager.h"

#include <memory>
#include <span>

#include "audio/audio_controller.h"
#include "game/characters/brumo_character_model.h"
#include "game/characters/brumo_speech.h"
#include "game/characters/dadedu_character_model.h"
#include "game/characters/dadedu_speech.h"
#include "game/characters/sounds.h"
#include "game/helpers/qdo_virtual.h"
#include "platform/object/delegate.h"
#include "platform/skeleton/animation_state.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tweens.h"

namespace Game::Game2 {

using Characters::BrumoCharacterModel;
using Characters::DadeduCharacterModel;
using Helpers::QDOVirtual;
using Kelto::Audio::AudioController;
using Kelto::Audio::StreamGroup;
using platform::Ref;
using platform::TrackEntry;
using Speeches::BrumoSpeech;
using Speeches::DadeduSpeech;
using Speeches::Sounds;

// Null when the character set or the model is missing, so callers test the result each time.
BrumoCharacterModel* Game2Manager::Brumo() const {
  return _characters ? _characters->BrumoModel.get() : nullptr;
}

DadeduCharacterModel* Game2Manager::Dadedu() const {
  return _characters ? _characters->DadeduModel.get() : nullptr;
}

// Takes a member pointer so that a step can be named as the successor; the handle is tested when
// the delay ends, not when it is set.
void Game2Manager::After(float delay, void (Game2Manager::*step)(), bool unscaled) {
  Ref<Game2Manager> self(this);
  QDOVirtual::DelayedCall(
      delay,
      [self, step] {
        if (self) (self.get()->*step)();
      },
      unscaled);
}

// --- The scoop stage -----------------------------------------------------------

void Game2Manager::Tutorial_Intro() {
  // Without Brumo the line counts as 0 seconds and the stage opens with no wait for speech.
  const float line = Brumo() ? static_cast<float>(Brumo()->Talk(BrumoSpeech::DoorIsClosed)) : 0;
  Ref<Game2Manager> self(this);
  QDOVirtual::DelayedCall(
      line,
      [self] {
        if (!self) return;
        self->_dadeduCanTryTakeKey = true;
        if (auto helper = self->GameHelper()) helper->BailerHelp();
        if (self->_bailerCloudHint) self->_bailerCloudHint->ShowCloudHint();
        if (BailerController* bailer = self->bailerController.get()) {
          bailer->SetActive(true);
          // Subscribed only here, once the intro line is over, so placing the scoop is what leads
          // on to the cactus stage.
          bailer->DragComplete += platform::Bind<void()>(self.get(), &Game2Manager::OnBailerPlaced);
        }
      },
      false);
}

void Game2Manager::DadeduTryTakeKey() {
  BrumoCharacterModel* brumo = Brumo();
  // The flag is true only between the end of the intro line and Step_Cactus; the talk check keeps
  // repeated touches from cutting Brumo off.
  if (!_dadeduCanTryTakeKey || !brumo || !brumo->IsTalkComplete()) return;
  brumo->Talk(BrumoSpeech::KeyIsOnCactus, true);
  if (DadeduCharacterModel* dadedu = Dadedu()) dadedu->Cactus().timeScale(try_take_key_speed);
}

void Game2Manager::OnBailerPlaced() {
  if (_bailerCloudHint) _bailerCloudHint->HideCloudHint();
  Step_Cactus();
}

void Game2Manager::ActiveCraneWater(bool active) {
  // Picture and sound are switched together, so each call with true needs a later one with false
  // to silence the tap.
  if (craneWaterParticle) craneWaterParticle->SetActive(active);
  if (active)
    AudioController::PlaySound(Sounds::WaterFlow, StreamGroup::FX);
  else
    AudioController::StopSound(Sounds::WaterFlow, StreamGroup::FX);
}

// --- The cactus stage: the characters alone --------------------------------------

void Game2Manager::Step_Cactus() {
  // Closes the scoop stage to touches, so that DadeduTryTakeKey can't break into the scripted
  // part.
  _dadeduCanTryTakeKey = false;
  const float line = Brumo() ? static_cast<float>(Brumo()->Talk(BrumoSpeech::Good, true)) : 0;
  Ref<Game2Manager> self(this);
  QDOVirtual::DelayedCall(
      line + delay_short,
      [self] {
        if (!self) return;
        self->ActiveCraneWater(true);
        // The tap is shut by its own timer of 1.2 seconds, while Brumo sets off at the same moment
        // as the water starts; neither waits for the other.
        QDOVirtual::DelayedCall(
            crane_water_duration,
            [self] {
              if (self) self->ActiveCraneWater(false);
            },
            false);
        self->Cactus_TakeBailer();
      },
      false);
}

void Game2Manager::Cactus_TakeBailer() {
  BrumoCharacterModel* brumo = Brumo();
  BailerController* bailer = bailerController.get();
  if (!brumo || !bailer) return;
  // Move gives the walking time in seconds, which becomes the wait before he reaches for the
  // scoop.
  const float walk = brumo->Move(bailer->EndPositonPoint(), false);
  Ref<Game2Manager> self(this);
  QDOVirtual::DelayedCall(
      walk,
      [self] {
        // Looked up again, because the model may have gone during the walk.
        BrumoCharacterModel* brumo = self ? self->Brumo() : nullptr;
        if (!brumo || !self->bailerController) return;
        Ref<BailerController> bailer = self->bailerController;
        const float take = brumo->TakeObject(Ref<platform::GameObject>(&bailer->gameObject()),
                                             brumo->HandRightBone(), true);
        // The picture shifts to its hand offset halfway through the taking animation: if that
        // lasts 1 second, the shift starts at 0.5. The next step still waits for the full length.
        QDOVirtual::DelayedCall(
            take / 2,
            [bailer] {
              if (bailer) bailer->SetInHandPosition();
            },
            false);
        self->After(take, &Game2Manager::Cactus_WaterCactus);
      },
      false);
}

void Game2Manager::Cactus_WaterCactus() {
  Ref<Game2Manager> self(this);
  QDOVirtual::DelayedCall(
      delay_short,
      [self] {
        BrumoCharacterModel* brumo = self ? self->Brumo() : nullptr;
        if (!brumo) return;
        brumo->Carry();
        // Sets the hand pose again after the carrying animation begins; since the pose is
        // absolute, nothing adds up.
        if (self->bailerController) self->bailerController->SetInHandPosition();
        const float walk = brumo->Move(self->wateringCactusPosition);
        self->After(walk + delay_short, &Game2Manager::Cactus_StartWatering);
      },
      false);
}

void Game2Manager::Cactus_StartWatering() {
  BrumoCharacterModel* brumo = Brumo();
  if (!brumo) return;
  TrackEntry pour = brumo->HoldCapacity();
  pour.timeScale(hold_capacity_speed);
  Ref<BrumoCharacterModel> brumoRef(brumo);
  // This remark hangs on the end of the pouring animation and holds only Brumo's handle. The rest
  // of the step runs on the timers below and doesn't wait for it.
  pour.complete().Add([brumoRef](TrackEntry) {
    QDOVirtual::DelayedCall(
        delay_short,
        [brumoRef] {
          if (brumoRef) brumoRef->Talk(BrumoSpeech::Wow, true);
        },
        false);
  });

  Ref<Game2Manager> self(this);
  QDOVirtual::DelayedCall(
      delay_short,
      [self] {
        if (!self) return;
        if (self->wateringParticle) self->wateringParticle->SetActive(true);
        // Unlike the other waits here this one is on unscaled time. The growth flag is set when
        // the pouring stops, 1.2 seconds after it began.
        QDOVirtual::DelayedCall(
            watering_duration,
            [self] {
              if (!self) return;
              if (self->wateringParticle) self->wateringParticle->SetActive(false);
              if (self->cactusAnimator) self->cactusAnimator->SetBool(grow_parameter, true);
            },
            true);
        const float chime =
            static_cast<float>(AudioController::PlaySound(cactus_sound, StreamGroup::FX));
        // The sound's length, not the watering timer, decides when the story goes on. The animator
        // is switched off first, which stops it from driving the cactus any further.
        QDOVirtual::DelayedCall(
            chime + delay_short,
            [self] {
              if (!self) return;
              if (self->cactusAnimator) self->cactusAnimator->enabled(false);
              self->Cactus_PutBailerDown();
            },
            false);
      },
      false);
}

void Game2Manager::Cactus_PutBailerDown() {
  BrumoCharacterModel* brumo = Brumo();
  if (!brumo) return;
  // Turns him before the short pause, so that he already faces his new way when the walk begins.
  brumo->SetFaceDirection(true);
  Ref<Game2Manager> self(this);
  QDOVirtual::DelayedCall(
      delay_short,
      [self] {
        BrumoCharacterModel* brumo = self ? self->Brumo() : nullptr;
        if (!brumo) return;
        const float walk = brumo->Move(self->_bailerEndPoint);
        QDOVirtual::DelayedCall(
            walk + delay_mini,
            [self] {
              BrumoCharacterModel* brumo = self ? self->Brumo() : nullptr;
              if (!brumo || !self->bailerController) return;
              Ref<BailerController> bailer = self->bailerController;
              TrackEntry drop = brumo->DropObject(Ref<platform::GameObject>(&bailer->gameObject()));
              // The scoop is turned over only once the dropping animation has completed. It is
              // settled before the manager's handle is tested, so its end pose doesn't depend on
              // the manager.
              drop.complete().Add([self, bailer](TrackEntry) {
                if (bailer) bailer->SetEndPosition();
                if (!self) return;
                QDOVirtual::DelayedCall(
                    delay_short,
                    [self] {
                      if (!self) return;
                      if (BrumoCharacterModel* brumo = self->Brumo())
                        brumo->SetFaceDirection(false);
                      self->Cactus_AskForKey();
                    },
                    false);
              });
            },
            false);
      },
      false);
}

void Game2Manager::Cactus_AskForKey() {
  Ref<Game2Manager> self(this);
  QDOVirtual::DelayedCall(
      delay_middle,
      [self] {
        if (!self) return;
        BrumoCharacterModel* brumo = self->Brumo();
        const float line =
            brumo ? static_cast<float>(brumo->Talk(BrumoSpeech::NowOpenDoorWithKey)) : 0;
        // Step_Door waits until the request has been spoken, plus a short pause; with no Brumo
        // only the pause remains.
        self->After(line + delay_short, &Game2Manager::Step_Door);
      },
      false);
}

// --- The key stage ---------------------------------------------------------------

void Game2Manager::Step_Door() {
  if (_keyCloudHint) _keyCloudHint->ShowCloudHint();
  if (auto helper = GameHelper()) helper->DoorKeyHelp();
  if (SimpleDragController* key = keyController.get()) {
    key->SetActive(true);
    // The key reacts from here on, and its completed drag is the only way into the door steps.
    key->DragComplete += platform::Bind<void()>(this, &Game2Manager::Door_DadeduTakesKey);
  }
}

void Game2Manager::Door_DadeduTakesKey() {
  if (BrumoCharacterModel* brumo = Brumo()) brumo->Talk(BrumoSpeech::Correctly);
  if (_keyCloudHint) _keyCloudHint->HideCloudHint();
  DadeduCharacterModel* dadedu = Dadedu();
  // The first two points are needed here and the third in Door_Open; with a shorter list the
  // sequence halts.
  if (!dadedu || doorNearPath.size() < 2) return;
  // Both points go in as one path, so the returned time covers the whole walk.
  const Ref<platform::Transform> toLock[] = {doorNearPath[0], doorNearPath[1]};
  const float walk = dadedu->Move(std::span<const Ref<platform::Transform>>(toLock));
  Ref<Game2Manager> self(this);
  QDOVirtual::DelayedCall(
      walk + delay_short,
      [self] {
        DadeduCharacterModel* dadedu = self ? self->Dadedu() : nullptr;
        if (!dadedu || !self->keyController) return;
        SimpleDragController& key = *self->keyController;
        if (platform::SpriteRenderer* picture = key._movableSpriteRenderer.get()) {
          platform::Transform& t = picture->transform();
          Ref<platform::SpriteRenderer> pictureRef(picture);
          // The parts run one after another: 0.2 seconds of turning, the flip, then 0.2 seconds of
          // shifting, 0.4 in total. The callback holds its own handle because it fires after this
          // function has returned.
          platform::Sequence pose = platform::Tweens::Sequence();
          pose.Append(platform::RotateLocalTo(t, {0, 0, key_turn_angle}, key_pose_duration))
              .AppendCallback([pictureRef] {
                if (pictureRef) pictureRef->flipY(true);
              })
              .Append(platform::MoveLocalTo(
                  t, {key_in_hand_position.x, key_in_hand_position.y, t.localPosition().z},
                  key_pose_duration));
        }
        // Starts alongside the key's pose sequence; only the taking time sets the wait for
        // Door_Open.
        const float take = dadedu->TakeObject(Ref<platform::GameObject>(&key.gameObject()));
        self->After(take + delay_short, &Game2Manager::Door_Open);
      },
      false);
}

void Game2Manager::Door_Open() {
  // Switched on before the walk to the third point, and so before the door is pushed.
  if (_doorLockMask) _doorLockMask->gameObject().SetActive(true);
  DadeduCharacterModel* dadedu = Dadedu();
  if (!dadedu || doorNearPath.size() < 3) return;
  const float walk = dadedu->Move(doorNearPath[2]);
  Ref<Game2Manager> self(this);
  QDOVirtual::DelayedCall(
      walk + delay_short,
      [self] {
        DadeduCharacterModel* dadedu = self ? self->Dadedu() : nullptr;
        if (!dadedu) return;
        TrackEntry push = dadedu->OpenDoor("", true);
        // The door turns only when the push animation has completed. The ending is started a third
        // of the way through the turn: a turn of 1.5 seconds gives 0.5.
        push.complete().Add([self](TrackEntry) {
          if (!self || !self->_doorController) return;
          const float turn = self->_doorController->Open();
          self->After(turn / 3, &Game2Manager::Tutorial_End);
        });
      },
      false);
}

// --- The end -----------------------------------------------------------------

void Game2Manager::Tutorial_End() {
  Ref<Game2Manager> self(this);
  QDOVirtual::DelayedCall(
      delay_long,
      [self] {
        if (!self) return;
        BrumoCharacterModel* brumo = self->Brumo();
        const float line = brumo ? static_cast<float>(brumo->Talk(BrumoSpeech::Joy())) : 0;
        // Dadedu's line is timed from the start of Brumo's, not from its end, so the two may
        // overlap. The closing step counts from that same start.
        QDOVirtual::DelayedCall(
            delay_middle,
            [self] {
              if (!self) return;
              if (DadeduCharacterModel* dadedu = self->Dadedu())
                dadedu->Talk(DadeduSpeech::GoGo, true);
            },
            false);
        self->After(line + delay_long, &Game2Manager::End_BaseEnd);
      },
      false);
}

// Calls the base by its qualified name. A member pointer to Tutorial_End would dispatch to this
// class's override and play the ending again.
void Game2Manager::End_BaseEnd() {
  AGameManager::Tutorial_End();
}

}  // namespace Game::Game2
