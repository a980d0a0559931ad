/*
 * Plays Dadedu's scene actions on the head, hands and general animation tracks of the base model.
 * Simple actions start one clip and return its track entry; longer ones go from one clip's
 * completion to the next and finish with EndGeneralAnimation. Tweens and delayed calls started
 * here go through QDOVirtual, so KillAll can end them with the scene. Callbacks hold a Ref to the
 * model and test it before use.
 */
#include "game/characters/dadedu_character_model.h"

#include <memory>
#include <vector>

#include "audio/audio_controller.h"
#include "audio/stream_group.h"
#include "game/characters/brumo_family_character_animations.h"
#include "game/characters/dadedu_speech.h"
#include "game/characters/sounds.h"
#include "game/helpers/qdo_virtual.h"
#include "platform/tween/tween_manager.h"

namespace Game::Characters {

using Anim = BrumoFamilyCharacterAnimations;
using Helpers::QDOVirtual;
using platform::Ref;
using platform::TrackEntry;
using platform::Vec3;

namespace {
// Seconds to reach the lifting hand, and of each step that keeps him on it.
constexpr float kReachHand = 0.2f;
constexpr float kFollowHandStep = 0.06f;
constexpr float kRoofHatchDuration = 2;
}  // namespace

TrackEntry DadeduCharacterModel::LookAround() {
  return PlayOnce(HEAD_TRACKINDEX, Anim::LookAround);
}
TrackEntry DadeduCharacterModel::LookUp() {
  return PlayOnce(HEAD_TRACKINDEX, Anim::LookUp);
}
TrackEntry DadeduCharacterModel::Cactus() {
  return PlayOnce(HANDS_TRACKINDEX, Anim::Cactus);
}

// The returned entry follows the animation, not the spoken line, so its completion says nothing
// about when the speech ends.
TrackEntry DadeduCharacterModel::Hooray() {
  TrackEntry entry = PlayOnce(HANDS_TRACKINDEX, Anim::Happy);
  Talk(Speeches::DadeduSpeech::HoorayHooray, false, nullptr);
  return entry;
}

TrackEntry DadeduCharacterModel::OpenDoor(const std::string& sound, bool high) {
  TrackEntry entry = PlayOnce(HANDS_TRACKINDEX, high ? Anim::OpenDoorHigh : Anim::OpenDoor);
  if (!sound.empty()) PlayEffect(sound);
  return entry;
}

TrackEntry DadeduCharacterModel::MoveObjectWithLeg(bool away) {
  return PlayOnce(GENERAL_TRACKINDEX, away ? Anim::PushAwayLeg : Anim::PushBackLeg);
}

TrackEntry DadeduCharacterModel::Stretching() {
  TrackEntry entry = State().SetAnimation(GENERAL_TRACKINDEX, Anim::OpenBoard, false);
  // The creak starts later than the completion handler is set up, so both lambdas share this
  // holder: one fills it, the other stops whatever it then contains. For a 3-second clip the creak
  // starts after 1 second.
  auto sound = std::make_shared<Kelto::Audio::PlayingSound>();
  QDOVirtual::DelayedCall(AnimationLength(Anim::OpenBoard) / 3,
                          [sound] { *sound = PlayEffect(Speeches::Sounds::Wood); });
  auto self = SelfDadedu();
  entry.complete().Add([self, sound](TrackEntry) {
    sound->Stop();
    if (self) self->EndGeneralAnimation();
  });
  return entry;
}

// Every clip is queued from the completion of the one before and none loops, so each completion
// moves the chain one step on. The last one ends the general animation.
void DadeduCharacterModel::JumpOnHook() {
  TrackEntry first = State().SetAnimation(GENERAL_TRACKINDEX, Anim::JumpOnHook, false);
  auto self = SelfDadedu();
  first.complete().Add([self](TrackEntry) {
    if (!self) return;
    TrackEntry hang =
        self->State().AddAnimation(GENERAL_TRACKINDEX, Anim::JumpOnHookIdle, false, 0);
    hang.complete().Add([self](TrackEntry) {
      if (!self) return;
      TrackEntry again = self->State().AddAnimation(GENERAL_TRACKINDEX, Anim::JumpOnHook, false, 0);
      again.complete().Add([self](TrackEntry) {
        if (self) self->EndGeneralAnimation();
      });
    });
  });
}

// Two sequences run side by side: a tween carries him to the hand and then follows it, while the
// clips go from jump to hang to getting down. isJumping is the link between them: it is set here
// and cleared when the hang completes.
float DadeduCharacterModel::JumpOnRoofHatch(Ref<platform::Transform> handPoint,
                                            Ref<platform::Transform> endPoint) {
  isJumping = true;
  TrackEntry jump = State().SetAnimation(GENERAL_TRACKINDEX, Anim::Stairs_Jump, false);
  auto self = SelfDadedu();
  if (handPoint) {
    QDOVirtual::AddToQueue(platform::TweenManager::Get()
                               .Move(transform(), handPoint->position(), kReachHand)
                               .SetEase(platform::Ease::Linear)
                               .OnComplete([self, handPoint] {
                                 if (self) self->LerpToPosition(handPoint);
                               }));
  }
  jump.complete().Add([self, endPoint](TrackEntry) {
    if (!self) return;
    TrackEntry hang =
        self->State().AddAnimation(GENERAL_TRACKINDEX, Anim::Stairs_Jump_Idle, false, 0);
    hang.complete().Add([self, endPoint](TrackEntry) {
      if (!self) return;
      // Cleared before the move to the end point, because LerpToPosition tests it as each step
      // completes; left true, the follow steps would keep pulling him back to the hand.
      self->isJumping = false;
      if (endPoint) {
        const Vec3 path[] = {endPoint->position()};
        self->MoveNoAnimation(std::span<const Vec3>(path), true);
      }
      TrackEntry down =
          self->State().AddAnimation(GENERAL_TRACKINDEX, Anim::Stairs_Jump_Down, false, 0);
      down.complete().Add([self](TrackEntry) {
        if (self) self->EndGeneralAnimation();
      });
    });
  });
  // Returned at once as a fixed figure; it is not measured from the clips or the tweens.
  return kRoofHatchDuration;
}

// Reads the hand's position once per step, then starts the next step from the tween's completion.
// A moving hand is therefore trailed by up to one step of 0.06 seconds.
void DadeduCharacterModel::LerpToPosition(Ref<platform::Transform> handPoint) {
  if (!handPoint) return;
  auto self = SelfDadedu();
  QDOVirtual::AddToQueue(platform::TweenManager::Get()
                             .Move(transform(), handPoint->position(), kFollowHandStep)
                             .SetEase(platform::Ease::Linear)
                             .OnComplete([self, handPoint] {
                               if (self && self->isJumping) self->LerpToPosition(handPoint);
                             }));
}

// Wraps the single point in a one-element array so that both overloads share the same path code.
float DadeduCharacterModel::GoUpTheStairs(Ref<platform::Transform> upStairs) {
  const Ref<platform::Transform> path[] = {upStairs};
  return GoUpTheStairs(std::span<const Ref<platform::Transform>>(path));
}

float DadeduCharacterModel::GoUpTheStairs(std::span<const Ref<platform::Transform>> upStairsPath) {
  // The transforms become plain positions here, so moving them afterwards does not change this
  // path.
  const std::vector<Vec3> path = TransformToVectorPath(upStairsPath);
  return GoUp(path, Anim::GoUpTheStairs, true, true, false);
}

float DadeduCharacterModel::ClimOn(std::span<const Ref<platform::Transform>> upPointPath) {
  const std::vector<Vec3> path = TransformToVectorPath(upPointPath);
  return GoUp(path, Anim::ClimOn, true, true, false);
}

float DadeduCharacterModel::ClimDown(std::span<const Ref<platform::Transform>> upPointPath) {
  const std::vector<Vec3> path = TransformToVectorPath(upPointPath);
  // Uses the same GoUp as the climbs up, with its own clip and the last two flags swapped.
  return GoUp(path, Anim::ClimDown, true, false, true);
}

}  // namespace Game::Characters
