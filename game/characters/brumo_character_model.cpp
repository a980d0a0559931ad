/*
 * Plays the character's gestures and its jumps along a path. One-shot gestures go to the general
 * or the hands track, so one on the hands leaves the general track's animation in place. The path
 * jump, SieveFood and the hand switch also work over time or on held objects: their callbacks hold
 * a Ref to the model and test it, as the model may be destroyed before they run.
 */
#include "game/characters/brumo_character_model.h"

#include <memory>
#include <utility>

#include "game/characters/brumo_family_character_animations.h"
#include "game/helpers/qdo_virtual.h"

namespace Game::Characters {

using Anim = BrumoFamilyCharacterAnimations;
using Helpers::QDOVirtual;
using platform::TrackEntry;
using platform::Vec3;

TrackEntry BrumoCharacterModel::LookAround() {
  return PlayOnce(GENERAL_TRACKINDEX, Anim::LookAroundNDown);
}
TrackEntry BrumoCharacterModel::LookUpUHands() {
  return PlayOnce(HANDS_TRACKINDEX, Anim::LookUpUHands);
}
TrackEntry BrumoCharacterModel::LookHook() {
  return PlayOnce(GENERAL_TRACKINDEX, Anim::LookHook);
}
TrackEntry BrumoCharacterModel::Stretch() {
  return PlayOnce(HANDS_TRACKINDEX, Anim::Stretch);
}
TrackEntry BrumoCharacterModel::ReachOut() {
  return PlayOnce(GENERAL_TRACKINDEX, Anim::ReachOut);
}
TrackEntry BrumoCharacterModel::Jump() {
  return PlayOnce(GENERAL_TRACKINDEX, Anim::Jump);
}
TrackEntry BrumoCharacterModel::HoldCapacity() {
  return PlayOnce(HANDS_TRACKINDEX, Anim::HoldCapacity);
}
TrackEntry BrumoCharacterModel::OpenLock() {
  return PlayOnce(GENERAL_TRACKINDEX, Anim::OpenLockWLookingIn);
}
TrackEntry BrumoCharacterModel::OpenChestLock() {
  return PlayOnce(GENERAL_TRACKINDEX, Anim::OpenChestLock);
}

// Loops until something else is set on the general track, unlike the one-shot gestures above.
TrackEntry BrumoCharacterModel::HoldBackCapacity() {
  return State().SetAnimation(GENERAL_TRACKINDEX, Anim::HoldBackCapacity, true);
}

float BrumoCharacterModel::Jump(Vec3 target) {
  const Vec3 path[] = {target};
  return Jump(std::span<const Vec3>(path));
}

float BrumoCharacterModel::Jump(std::span<const Vec3> path) {
  State().SetAnimation(GENERAL_TRACKINDEX, Anim::Jump, false);
  const float duration = AnimationLength(Anim::Jump);
  // Replaces a movement under way (see MoveNoAnimation).
  MoveNoAnimation(std::span<const Vec3>(), false);
  // With no points the character jumps on the spot; a movement under way has been replaced by then
  // all the same.
  if (path.empty()) return duration;
  // Shared with the update callback, which needs the previous x from frame to frame after this
  // function has returned.
  auto last_x = std::make_shared<float>(transform().position().x);
  auto self = platform::Ref<BrumoCharacterModel>(this);
  // The path takes as long as the jump animation, so the landing and the end of the clip fall
  // together.
  platform::Tween tween =
      QDOVirtual::QDOPath(transform(), path, duration, platform::PathType::CatmullRom,
                          platform::PathMode::Sidescroller2D, 10);
  tween
      .OnUpdate([self, last_x] {
        if (!self) return;
        const float x = self->transform().position().x;
        // Only the sign of the step counts: from x 5 to 4 gives -1. An unchanged x gives 1, so a
        // jump straight up counts as moving right.
        self->currentSpeed = x < *last_x ? -1.0f : 1.0f;
        *last_x = x;
        self->UpdateDirection(false);
      })
      .OnComplete([self] {
        if (self) self->Idle("");
      });
  TrackMovement(tween, {});
  return duration;
}

// Plays the gesture once, ends the general animation when it completes, and returns twice the
// clip's length: 6 seconds for a clip of 3.
float BrumoCharacterModel::SieveFood() {
  TrackEntry entry = State().SetAnimation(GENERAL_TRACKINDEX, Anim::StretchLeft, false);
  const float length = AnimationLength(Anim::StretchLeft);
  auto self = platform::Ref<BrumoCharacterModel>(this);
  entry.complete().Add([self](TrackEntry) {
    if (self) self->EndGeneralAnimation();
  });
  // Skips a little of the gesture a third of the way in (an inert handle
  // when the entry has gone meanwhile).
  QDOVirtual::DelayedCall(length / 3, [entry]() mutable {
    // For a clip running from 0 to 3 seconds the call comes after 1 second and sets the time to
    // 1.02.
    entry.trackTime(entry.animationStart() +
                    (entry.animationEnd() - entry.animationStart()) * 0.34f);
  });
  return length * 2;
}

// Objects and followers change sides together, empty hands included, so each follower stays with
// its object. The followers still point at their old bones after the swap and are set to the new
// hand's bone; if that bone is missing, the old one stays.
void BrumoCharacterModel::SwitchHandsObject() {
  std::swap(handLeftObject, handRightObject);
  std::swap(handLeftFollower, handRightFollower);
  if (handLeftObject && handLeftFollower)
    if (platform::Bone* bone = HandLeftBone()) handLeftFollower->SetBone(*bone);
  if (handRightObject && handRightFollower)
    if (platform::Bone* bone = HandRightBone()) handRightFollower->SetBone(*bone);
}

}  // namespace Game::Characters
