/*
 * Runs the level as a chain of steps: opening talk, bucket, stick, padlock and end. A step starts
 * its actions and returns at once; what follows is scheduled by After on a delay, by WhenLineEnds
 * on a spoken line or by WhenCompletes on an animation. Between the stages the chain rests until
 * the player's drop or the opened lock raises its event. Callbacks hold a Ref to the manager and
 * test it, and the characters are looked up anew, so a chain whose manager or character is gone
 * simply stops.
 */
#include "game/minigames/games/game1/game1_manager.h"

#include <span>
#include <utility>

#include "game/characters/brumo_speech.h"
#include "game/characters/character_eyes_controller.h"
#include "game/characters/dadedu_speech.h"
#include "game/helpers/qdo_virtual.h"
#include "game/minigames/framework/track_completion.h"
#include "platform/object/game_object.h"
#include "platform/tween/tweens.h"

namespace Game::Game1 {

using Characters::BrumoCharacterModel;
using Characters::BrumoFamilyCharacterModel;
using Characters::DadeduCharacterModel;
using Helpers::QDOVirtual;
using platform::Ref;
using platform::Transform;
using platform::Vec3;
using Speeches::BrumoSpeech;
using Speeches::DadeduSpeech;

namespace {

// Where a character's eyes are: the face that carries its eyes controller.
Ref<Transform> EyesOf(BrumoFamilyCharacterModel& model) {
  // Without an eyes controller the model's own transform stands in, so the other character still
  // has something to look at.
  if (auto eyes = model.EyesController()) return Ref<Transform>(eyes->transform());
  return Ref<Transform>(model.transform());
}

// The eye turn's time (0 without eyes).
float LookAt(BrumoFamilyCharacterModel& model, Ref<Transform> target, float duration = 0) {
  auto eyes = model.EyesController();
  // A missing target also gives 0, so a scene that leaves a look point unset goes on without the
  // glance and without a wait.
  return eyes && target ? eyes->LookAt(std::move(target), duration) : 0;
}

void LookAtEachOther(BrumoFamilyCharacterModel& a, BrumoFamilyCharacterModel& b) {
  LookAt(a, EyesOf(b));
  LookAt(b, EyesOf(a));
}

void RestoreEyes(BrumoFamilyCharacterModel& model) {
  if (auto eyes = model.EyesController()) eyes->Restore();
}

// An unset bucket gives an empty Ref, which LookAt takes as nothing to look at.
Ref<Transform> TransformOf(const Ref<BucketController>& bucket) {
  return bucket ? Ref<Transform>(bucket->transform()) : Ref<Transform>();
}

}  // namespace

// Null when the character set or the model is missing, so the steps test the result before using
// it.
BrumoCharacterModel* Game1Manager::Brumo() const {
  return _characters ? _characters->BrumoModel.get() : nullptr;
}

DadeduCharacterModel* Game1Manager::Dadedu() const {
  return _characters ? _characters->DadeduModel.get() : nullptr;
}

// Runs a numbered step later. Only the manager is tested here, because the steps given to it check
// the characters themselves.
void Game1Manager::After(float delay, Step step, int next, bool unscaled) {
  Ref<Game1Manager> self(this);
  QDOVirtual::DelayedCall(
      delay,
      [self, step, next] {
        if (self) (self.get()->*step)(next);
      },
      unscaled);
}

void Game1Manager::After(float delay, std::function<void(Game1Manager&)> then) {
  Ref<Game1Manager> self(this);
  QDOVirtual::DelayedCall(
      delay,
      [self, then = std::move(then)] {
        // The lambdas use Brumo() and Dadedu() without tests of their own and rely on this one. It
        // covers only the moment the lambda starts, so nested waits go through After or
        // WhenCompletes again.
        if (self && self->Brumo() && self->Dadedu()) then(*self);
      },
      false);
}

// Waits for the sound's own completion instead of a computed length, so no pause can be added
// here; the next step follows directly.
void Game1Manager::WhenLineEnds(Kelto::Audio::PlayingSound line, Step step, int next) {
  Ref<Game1Manager> self(this);
  line.OnComplete([self, step, next] {
    if (self) (self.get()->*step)(next);
  });
}

// Gives `then` the same guarantee as the lambda form of After: both characters exist when it runs.
// WhenTrackCompletes also reports an interrupted entry, so an animation cut short does not stall
// the level.
void Game1Manager::WhenCompletes(platform::TrackEntry entry,
                                 std::function<void(Game1Manager&)> then) {
  Ref<Game1Manager> self(this);
  WhenTrackCompletes(std::move(entry), [self, then = std::move(then)] {
    if (self && self->Brumo() && self->Dadedu()) then(*self);
  });
}

void Game1Manager::Tutorial_Intro() {
  Step_Intro(1);
}

// --- Intro -----------------------------------------------------------------------

void Game1Manager::Step_Intro(int step) {
  BrumoCharacterModel* brumo = Brumo();
  DadeduCharacterModel* dadedu = Dadedu();
  if (!brumo || !dadedu) return;
  switch (step) {
    case 1:
      LookAtEachOther(*brumo, *dadedu);
      WhenLineEnds(brumo->Talk(BrumoSpeech::GoToAttic), &Game1Manager::Step_Intro, 2);
      break;
    case 2:
      WhenLineEnds(dadedu->Talk(DadeduSpeech::YeahYeah), &Game1Manager::Step_Intro, 3);
      break;
    case 3:
      WhenLineEnds(brumo->Talk(BrumoSpeech::NeedToGoHome), &Game1Manager::Step_Intro, 4);
      break;
    // The talk is over; after a pause the chain moves to the bucket stage, which counts its steps
    // from 1 again.
    case 4:
      After(delay_middle, &Game1Manager::Step_Bucket, 1);
      break;
    default:
      break;
  }
}

// --- The bucket ------------------------------------------------------------------

void Game1Manager::Step_Bucket(int step) {
  BrumoCharacterModel* brumo = Brumo();
  DadeduCharacterModel* dadedu = Dadedu();
  if (!brumo || !dadedu) return;
  switch (step) {
    case 1: {
      LookAt(*brumo, _gatesLockLookPosition);
      const float walk = brumo->Move(_gatesDownPosition);
      // Move gives the walking time in seconds, so step 2 begins delay_short after Brumo arrives.
      After(walk + delay_short, &Game1Manager::Step_Bucket, 2);
      break;
    }
    case 2:
      LookAt(*dadedu, _gatesLockLookPosition);
      WhenCompletes(brumo->LookHook(), [](Game1Manager& m) {
        BrumoCharacterModel& brumo = *m.Brumo();
        LookAt(brumo, EyesOf(*m.Dadedu()));
        // Talk's result is taken as seconds here, unlike in the intro, so that a pause can be
        // added to the length of the line.
        const float line = brumo.Talk(BrumoSpeech::GateIsClosed);
        m.After(line + delay_short, &Game1Manager::Step_Bucket, 3);
      });
      break;
    case 3: {
      const float turn = LookAt(*brumo, _gatesLockLookPosition);
      // The reach waits until the eyes have turned to the lock; without eyes the turn is 0 and no
      // time is added.
      After(turn, [](Game1Manager& m) {
        m.WhenCompletes(m.Brumo()->ReachOut(), [](Game1Manager& m) { m.Step_Bucket(4); });
      });
      break;
    }
    case 4: {
      LookAtEachOther(*brumo, *dadedu);
      const float line = brumo->Talk(BrumoSpeech::LockIsHigh);
      After(line + delay_middle, &Game1Manager::Step_Bucket, 5);
      break;
    }
    case 5: {
      // Ends the mutual look of step 4 before Brumo walks off.
      RestoreEyes(*brumo);
      RestoreEyes(*dadedu);
      dadedu->Idle2Eyes();
      const float walk = brumo->Move(_brumoDefautPosition);
      After(walk, [](Game1Manager& m) {
        m.Brumo()->SetFaceDirection(true);
        m.Brumo()->Idle2Eyes();
        m.WhenCompletes(m.Dadedu()->LookAround(), [](Game1Manager& m) {
          // The bubble appears just before step 6 makes the bucket available, so the player sees
          // what is wanted when the dragging can begin.
          if (m._bucketCloudHint) m._bucketCloudHint->ShowCloudHint();
          m.Step_Bucket(6);
          // Runs alongside step 6: the bucket is already active, and nothing waits for this
          // glance.
          m.After(delay_long, [](Game1Manager& m) {
            LookAt(*m.Dadedu(), TransformOf(m._bucketController), look_at_bucket_duration);
            m.Dadedu()->Idle2Eyes();
          });
        });
      });
      break;
    }
    case 6:
      if (BucketController* bucket = _bucketController.get()) {
        bucket->SetActive(true);
        Ref<Game1Manager> self(this);
        // BucketController completes only once, so one listener means one start of the stick
        // stage. Entering this step again would add a second listener and start that stage twice
        // on the same drop.
        bucket->DragComplete += [self] {
          if (self) self->Step_Stick(1);
        };
      }
      if (auto helper = GameHelper()) helper->BucketHelp();
      break;
    default:
      break;
  }
}

// --- The stick -------------------------------------------------------------------

void Game1Manager::Step_Stick(int step) {
  BrumoCharacterModel* brumo = Brumo();
  DadeduCharacterModel* dadedu = Dadedu();
  if (!brumo || !dadedu) return;
  switch (step) {
    case 1:
      if (_bucketCloudHint) _bucketCloudHint->HideCloudHint();
      // Brumo may still be cheering the bucket.
      After(brumo->PlayingSoundDuration() + delay_short, [](Game1Manager& m) {
        LookAt(*m.Dadedu(), EyesOf(*m.Brumo()));
        const float walk = m.Brumo()->Move(m._rightBucketPoint);
        m.After(walk, &Game1Manager::Step_Stick, 2);
      });
      break;
    case 2: {
      // Changed before the jump, so the bucket is already on its new layer when Brumo lands on it.
      // Step 3 of the end switches it to the carried layer.
      if (_bucketController) _bucketController->SetSortingLayer(bucket_under_brumo_layer);
      LookAt(*brumo, _gatesLockLookPosition);
      // Stays 0 when the scene has no landing point; the stage then goes on after delay_long
      // alone.
      float jump = 0;
      if (_upBucketPoint) {
        const Vec3 path[] = {_upBucketPoint->position()};
        jump = brumo->Jump(std::span<const Vec3>(path));
      }
      After(jump + delay_long, [](Game1Manager& m) {
        m.Brumo()->SetFaceDirection(true);
        m.Step_Stick(3);
      });
      break;
    }
    case 3:
      // Each beat is nested in the one before: reach, look at Dadedu, line, pause, look around,
      // bubble. A new beat must go inside the callback of the one it follows; placed after the
      // call, it would run at once.
      WhenCompletes(brumo->ReachOut(), [](Game1Manager& m) {
        const float turn = LookAt(*m.Brumo(), EyesOf(*m.Dadedu()));
        m.After(turn + delay_short, [](Game1Manager& m) {
          Ref<Game1Manager> self(&m);
          // The listener is added to the line directly, so it tests the manager itself; the After
          // inside then tests the characters.
          m.Brumo()->Talk(BrumoSpeech::ItsBetterButStuckIsNoEnough).OnComplete([self] {
            if (!self) return;
            self->After(delay_middle, [](Game1Manager& m) {
              RestoreEyes(*m.Brumo());
              m.WhenCompletes(m.Brumo()->LookAround(), [](Game1Manager& m) {
                RestoreEyes(*m.Dadedu());
                m.Brumo()->Idle2Eyes();
                if (m._StickCloudHint) m._StickCloudHint->ShowCloudHint();
                m.Step_Stick(4);
              });
            });
          });
        });
      });
      break;
    case 4:
      if (StickController* stick = _stickController.get()) {
        stick->SetActive(true);
        Ref<Game1Manager> self(this);
        // As with the bucket, the listener is added on every entry to this step, so the step must
        // be entered once per run.
        stick->DragComplete += [self] {
          if (self) self->Step_OpenGates();
        };
      }
      if (auto helper = GameHelper()) helper->StickHelp();
      break;
    default:
      break;
  }
}

// --- The padlock -----------------------------------------------------------------

void Game1Manager::Step_OpenGates() {
  // Done before the character check, so the bubble goes away even when Brumo is missing.
  if (_StickCloudHint) _StickCloudHint->HideCloudHint();
  BrumoCharacterModel* brumo = Brumo();
  if (!brumo) return;
  const float line = brumo->Talk(BrumoSpeech::LetOpenGates);
  After(line + delay_short, [](Game1Manager& m) {
    if (m._StickCloudLock) m._StickCloudLock->ShowCloudHint();
    LookAt(*m.Brumo(), m._gatesLockLookPosition);
    if (GatesLockController* lock = m._gatesLockController.get()) {
      // The lock is activated only after Brumo's line and its pause, together with its bubble and
      // its hint.
      lock->SetActive(true);
      Ref<Game1Manager> self(&m);
      lock->LockOpened += [self] {
        if (self) self->Step_End(1);
      };
    }
    if (auto helper = m.GameHelper()) helper->LockHelp();
  });
}

// --- The end ---------------------------------------------------------------------

void Game1Manager::Step_End(int step) {
  BrumoCharacterModel* brumo = Brumo();
  DadeduCharacterModel* dadedu = Dadedu();
  if (!brumo || !dadedu) return;
  switch (step) {
    case 1: {
      if (_StickCloudLock) _StickCloudLock->HideCloudHint();
      LookAtEachOther(*brumo, *dadedu);
      const float line = brumo->Talk(BrumoSpeech::WellDone);
      After(line, [](Game1Manager& m) {
        // The cheer is not waited for: step 2 follows delay_short after it starts.
        m.Dadedu()->Hooray();
        RestoreEyes(*m.Brumo());
        m.After(delay_short, &Game1Manager::Step_End, 2);
      });
      break;
    }
    case 2: {
      // Without the point there is no jump and the wait is delay_mini alone.
      const float jump = _rightBucketPoint ? brumo->Jump(_rightBucketPoint->position()) : 0;
      After(jump + delay_mini, [](Game1Manager& m) {
        const float walk = m.Brumo()->Move(m._rightBucketNearPoint);
        m.After(walk, [](Game1Manager& m) {
          m.Brumo()->SetFaceDirection(true);
          m.Step_End(3);
        });
      });
      break;
    }
    case 3: {
      if (_bucketController) _bucketController->SetSortingLayer(bucket_carried_layer);
      LookAt(*dadedu, TransformOf(_bucketController));
      const float walk = dadedu->Move(_gatesLeftPosition);
      After(walk + delay_short, [](Game1Manager& m) {
        // Without a bucket the time is 0, and Dadedu still walks the rest of the route, so the
        // level reaches its end.
        const float take = m._bucketController ? m.Dadedu()->TakeObject(Ref<platform::GameObject>(
                                                     m._bucketController->gameObject()))
                                               : 0;
        m.After(take, [](Game1Manager& m) {
          LookAt(*m.Brumo(), EyesOf(*m.Dadedu()));
          m.Dadedu()->Carry();
          const Vec3 left = m._leftBucketPoint ? m._leftBucketPoint->position() : Vec3{};
          // Dadedu stops at an offset from the target point; the bucket itself is moved onto the
          // exact point once it is released.
          const float walk = m.Dadedu()->Move(
              Vec3{left.x + bucket_put_down_dx, left.y + bucket_put_down_dy, left.z});
          m.After(walk + delay_short, [](Game1Manager& m) {
            if (BucketController* bucket = m._bucketController.get()) {
              // Released before the tween starts, so that the bucket is no longer held while it
              // moves to its place.
              m.Dadedu()->DropObject(Ref<platform::GameObject>(bucket->gameObject()));
              if (m._leftBucketPoint)
                platform::MoveTo(bucket->transform(), m._leftBucketPoint->position(),
                                 bucket_put_down_duration);
            }
            m.Dadedu()->StopCarry();
            // Called directly, since OnDragComplete would return at its flag after the first drop.
            // It brings the local rotation to 180 degrees from whatever angle the carrying left.
            if (m._bucketController) m._bucketController->TurnOver();
            RestoreEyes(*m.Dadedu());
            m.After(delay_long, [](Game1Manager& m) {
              const float walk = m.Dadedu()->Move(m._upBucketPoint);
              // The pause is subtracted here, not added: step 4 is timed to come delay_short
              // before Dadedu finishes the walk, so the tutorial ends while he is still on his
              // way.
              m.After(walk - delay_short, &Game1Manager::Step_End, 4);
            });
          });
        });
      });
      break;
    }
    case 4:
      Tutorial_End();
      break;
    default:
      break;
  }
}

}  // namespace Game::Game1
