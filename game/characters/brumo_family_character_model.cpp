/*
 * Drives a character's animation tracks, its movement along paths and the objects in its hands. An
 * action starts its clip at once and leaves the follow-up to a completion callback or a delayed
 * call, which holds a Self() handle and checks it before use. Most endings meet in EndAnimation,
 * which queues an empty animation and then calls Idle. Speech and movement each have one current
 * instance: a serial number outdates callbacks of older lines, and stored tweens let a new
 * movement kill the old one. Taking fills the hand's object slot first and attaches the follower
 * halfway through the gesture.
 */
#include "game/characters/brumo_family_character_model.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "audio/audio_controller.h"
#include "audio/audio_controller_base.h"
#include "audio/stream_group.h"
#include "game/characters/brumo_family_character_animations.h"
#include "game/characters/character_eyes_controller.h"
#include "game/helpers/qdo_virtual.h"

namespace Game::Characters {

using Anim = BrumoFamilyCharacterAnimations;
using Helpers::QDOVirtual;
using Kelto::Audio::AudioController;
using Kelto::Audio::AudioControllerBase;
using Kelto::Audio::PlayingSound;
using Kelto::Audio::StreamGroup;
using platform::Ref;
using platform::Vec3;

namespace {
// The fluent voice calls take the group as an int, while the AudioController calls below pass the
// enum itself.
constexpr int kVoice = static_cast<int>(StreamGroup::VOICE);
// What TakeObject tells callers to wait before their next step.
constexpr float kTakeWait = 0.6f;
}  // namespace

void BrumoFamilyCharacterModel::Awake() {
  if (!skeletonAnimation)
    skeletonAnimation = gameObject().GetComponent<platform::SkeletonAnimation>();
  // Forced, because currentSpeed is still 0 here and an unforced call would return before applying
  // facingLeft to the skeleton.
  UpdateDirection(true);
}

// --- Access ------------------------------------------------------------------

platform::Skeleton* BrumoFamilyCharacterModel::SkeletonOrNull() const {
  return skeletonAnimation ? &skeletonAnimation->skeleton() : nullptr;
}

platform::AnimationState& BrumoFamilyCharacterModel::State() const {
  if (!skeletonAnimation)
    throw std::logic_error("Character '" + gameObject().name() + "' has no skeleton animation");
  return skeletonAnimation->state();
}

// The 0 for an unknown animation carries into the hand gestures: half of it is still 0, so their
// object step is scheduled without delay.
float BrumoFamilyCharacterModel::AnimationLength(const std::string& animation) const {
  if (!skeletonAnimation) return 0;
  const platform::Animation* a = skeletonAnimation->skeletonData()->FindAnimation(animation);
  return a ? a->duration : 0;
}

platform::Bone* BrumoFamilyCharacterModel::HandRightBone() const {
  platform::Skeleton* s = SkeletonOrNull();
  return s ? s->FindBone(handRight) : nullptr;
}

platform::Bone* BrumoFamilyCharacterModel::HandLeftBone() const {
  platform::Skeleton* s = SkeletonOrNull();
  return s ? s->FindBone(handLeft) : nullptr;
}

BrumoFamilyCharacterModel::Hand BrumoFamilyCharacterModel::HandOf(
    const platform::Bone* bone) const {
  // Has to come first: on a skeleton without a left hand bone, a null argument would otherwise
  // equal the null from HandLeftBone and count as the left hand.
  if (!bone) return Hand::None;
  if (bone == HandLeftBone()) return Hand::Left;
  if (bone == HandRightBone()) return Hand::Right;
  return Hand::None;
}

platform::Bone* BrumoFamilyCharacterModel::BoneOf(Hand hand) const {
  return hand == Hand::Left ? HandLeftBone() : hand == Hand::Right ? HandRightBone() : nullptr;
}

// Everything except Left maps to the right hand, None included, so the methods here rule out None
// before they call this or FollowerOf.
Ref<platform::GameObject>& BrumoFamilyCharacterModel::ObjectOf(Hand hand) {
  return hand == Hand::Left ? handLeftObject : handRightObject;
}

Ref<platform::BoneFollower>& BrumoFamilyCharacterModel::FollowerOf(Hand hand) {
  return hand == Hand::Left ? handLeftFollower : handRightFollower;
}

platform::TrackEntry BrumoFamilyCharacterModel::PlayOnce(int track, const std::string& animation) {
  platform::TrackEntry entry = State().SetAnimation(track, animation, false);
  auto self = Self();
  // The track number is captured so that the callback ends the track the clip ran on. The entry is
  // returned as well, so a caller can add its own completion step.
  entry.complete().Add([self, track](platform::TrackEntry) {
    if (self) self->EndAnimation(track, "");
  });
  return entry;
}

PlayingSound BrumoFamilyCharacterModel::PlayEffect(const std::string& clip) {
  return AudioController::PlaySound(clip, StreamGroup::FX, 1, false);
}

// --- Talking -------------------------------------------------------------------

float BrumoFamilyCharacterModel::PlayingSoundDuration() const {
  // A finished voice has no time left (its handle would answer 0.1 and log).
  return playingSound.IsLive() ? playingSound.TimeLeft() : 0.0f;
}

PlayingSound BrumoFamilyCharacterModel::StartSpeech(const std::string& speech,
                                                    const std::string& headAnimation) {
  // Interrupting a line uses up two numbers. If the first line has serial 1, StopTalk raises it to
  // 2 and the increment below to 3, so a late callback still holding 1 does nothing.
  if (!currentSpeech.empty()) StopTalk();
  currentSpeech = speech;
  const uint64_t serial = ++speech_serial_;
  auto self = Self();
  // Only the line that is still current may end the talk: a late callback
  // of an interrupted or unplayable line must not end the next one.
  Kelto::Action ended = [self, serial] {
    if (self && self->speech_serial_ == serial) self->StopTalk();
  };
  // Stopped from outside (a scene transition silences voices) the line ends
  // as well, so the mouth never keeps moving over silence.
  playingSound = AudioControllerBase::Play(std::vector<std::string>{speech})
                     .Group(kVoice)
                     .OnComplete(ended)
                     .OnStop(ended)
                     .Start();
  // Looped, since the clip's length has nothing to do with the voice's; StopTalk is what ends it.
  State().SetAnimation(HEAD_TRACKINDEX, headAnimation, true);
  return playingSound;
}

PlayingSound BrumoFamilyCharacterModel::Talk(const std::string& speech, bool sayAnimation,
                                             Ref<platform::Transform> lookAt) {
  StartSpeech(speech, sayAnimation ? Anim::Say : Anim::Talk);
  // Must follow StartSpeech, which sets playingSound: the eyes hold the target for the time left
  // of this new line.
  if (lookAt && eyesController) eyesController->LookAt(lookAt, playingSound.TimeLeft());
  return playingSound;
}

PlayingSound BrumoFamilyCharacterModel::TalkSit(const std::string& speech, bool sayLookAnimation) {
  return StartSpeech(speech, sayLookAnimation ? Anim::TalkSitLook : Anim::TalkSit);
}

void BrumoFamilyCharacterModel::StopTalk() {
  ++speech_serial_;  // the stop below must not call back into this
  // A copy, so the name to stop stays available whatever the calls below do to the field.
  const std::string speech = currentSpeech;
  // Ending the head track also sets the body's idle, so a seated character has to be given IdleSit
  // or it would stand up after each line. Any other current idle gives way to the standard Idle.
  EndAnimation(HEAD_TRACKINDEX, currentIdleAnimaton == Anim::IdleSit ? Anim::IdleSit : Anim::Idle);
  if (!speech.empty()) AudioController::StopSound(speech, StreamGroup::VOICE);
  currentSpeech.clear();
}

bool BrumoFamilyCharacterModel::IsTalkComplete() const {
  return currentSpeech.empty() &&
         !AudioControllerBase::GetGroup(kVoice).IsSoundPlaying(currentSpeech);
}

// --- Moving --------------------------------------------------------------------

float BrumoFamilyCharacterModel::CalculatePathDuration(std::span<const Vec3> path, Vec3 start,
                                                       bool run, bool jump) const {
  float distance = 0;
  // Only x and y count; a difference in depth adds no time.
  platform::Vec2 from{start.x, start.y};
  for (const Vec3& p : path) {
    const platform::Vec2 to{p.x, p.y};
    distance += platform::Vec2::Distance(from, to);
    from = to;
  }
  // moveSpeed is seconds per unit, hence the multiplication. From (0,0) through (3,4) to (3,10) is
  // 5 + 6 = 11 units: 5.5 s walking at 0.5, and about 1.76 s with the running factor 0.32.
  float duration = distance * moveSpeed;
  if (run) duration *= runSpeed;
  if (jump) duration *= jumpSpeed;
  return duration;
}

std::vector<Vec3> BrumoFamilyCharacterModel::TransformToVectorPath(
    std::span<const Ref<platform::Transform>> path) {
  std::vector<Vec3> points;
  points.reserve(path.size());
  for (const auto& t : path)
    if (t) points.push_back(t->position());
  return points;
}

// Only stores the handles, so that the next MoveNoAnimation can find and kill them; it does not
// stop what was stored before.
void BrumoFamilyCharacterModel::TrackMovement(platform::Tween path_tween,
                                              platform::Tween idle_call) {
  move_tween_ = path_tween;
  move_idle_call_ = idle_call;
}

float BrumoFamilyCharacterModel::MoveNoAnimation(std::span<const Vec3> path, bool run) {
  // A new movement replaces the one under way: two path tweens on one
  // transform would fight, and the old idle-after would stop the new walk.
  if (move_tween_.IsActive()) move_tween_.Kill();
  if (move_idle_call_.IsActive()) move_idle_call_.Kill();
  move_tween_ = {};
  move_idle_call_ = {};
  // Comes after the kills, so an empty path still cancels the movement under way.
  if (path.empty()) return 0;
  const float duration = CalculatePathDuration(path, transform().position(), run, false);
  // Shared, because the update callback keeps using it after this method has returned. It starts
  // at the present x so that the first step measures a real displacement.
  auto last_x = std::make_shared<float>(transform().position().x);
  auto self = Self();
  platform::Tween tween =
      QDOVirtual::QDOPath(transform(), path, duration, platform::PathType::Linear,
                          platform::PathMode::Sidescroller2D, 10);
  // Linear easing keeps the pace even, in line with a duration computed from distance alone.
  tween.SetEase(platform::Ease::Linear).OnUpdate([self, last_x] {
    if (!self) return;
    const float x = self->transform().position().x;
    // A step from x 2.0 to 1.9 gives -0.1, which faces the character left. A purely vertical step
    // gives 0, and the unforced update then keeps the facing.
    self->currentSpeed = x - *last_x;
    *last_x = x;
    self->UpdateDirection(false);
  });
  move_tween_ = tween;
  return duration;
}

float BrumoFamilyCharacterModel::MoveNoAnimation(std::span<const Ref<platform::Transform>> path,
                                                 bool run) {
  const std::vector<Vec3> points = TransformToVectorPath(path);
  return MoveNoAnimation(std::span<const Vec3>(points), run);
}

float BrumoFamilyCharacterModel::MoveWith(std::span<const Vec3> path, const std::string& animation,
                                          bool loop, bool idleAfter, bool run) {
  // Done before moving: State throws without a skeleton, and then no path tween has been started.
  State().SetAnimation(GENERAL_TRACKINDEX, animation, loop);
  const float duration = MoveNoAnimation(path, run);
  if (idleAfter) {
    auto self = Self();
    // Scheduled only after MoveNoAnimation, which kills any stored idle call, and kept so that the
    // next movement can cancel it in turn. The absolute value keeps the delay from going negative
    // if a speed factor is.
    move_idle_call_ = QDOVirtual::DelayedCall(std::abs(duration), [self] {
      if (self) self->EndGeneralAnimation();
    });
  }
  return duration;
}

float BrumoFamilyCharacterModel::Move(std::span<const Vec3> path, bool idleAfter, bool run) {
  return MoveWith(path, run ? Anim::Run : Anim::Walk, true, idleAfter, run);
}

float BrumoFamilyCharacterModel::Move(Vec3 point, bool idleAfter, bool run) {
  const Vec3 path[] = {point};
  return Move(std::span<const Vec3>(path), idleAfter, run);
}

float BrumoFamilyCharacterModel::Move(Ref<platform::Transform> target, bool idleAfter, bool run) {
  // A missing target becomes an empty path: the current movement is cancelled, the duration is 0
  // and, with idleAfter, the body track is ended after a zero delay.
  if (!target) return Move(std::span<const Vec3>(), idleAfter, run);
  return Move(target->position(), idleAfter, run);
}

float BrumoFamilyCharacterModel::Move(std::span<const Ref<platform::Transform>> path,
                                      bool idleAfter, bool run) {
  const std::vector<Vec3> points = TransformToVectorPath(path);
  return Move(std::span<const Vec3>(points), idleAfter, run);
}

// `fast` shortens the time by the running factor but does not change the clip, unlike Move, which
// switches to Run.
float BrumoFamilyCharacterModel::GoUp(std::span<const Vec3> path, const std::string& animation,
                                      bool idleAfter, bool loop, bool fast) {
  return MoveWith(path, animation.empty() ? Anim::GoUpTheStairs : animation, loop, idleAfter, fast);
}

void BrumoFamilyCharacterModel::SetFaceDirection(bool left) {
  // Recorded even without a skeleton, so the facing is known to a later forced UpdateDirection.
  facingLeft = left;
  if (platform::Skeleton* s = SkeletonOrNull()) {
    // Keeps the size of the scale and changes only its sign: 0.8 stays 0.8 facing left and becomes
    // -0.8 facing right. A scale of 0 has no size to keep, so 1 is used.
    const float magnitude = std::abs(s->scaleX()) > 0 ? std::abs(s->scaleX()) : 1.0f;
    s->scaleX(left ? magnitude : -magnitude);
  }
}

void BrumoFamilyCharacterModel::UpdateDirection(bool force) {
  if (currentSpeed == 0 && !force) return;
  // With a speed of 0, reached only when forced, the stored facing is applied again.
  SetFaceDirection(currentSpeed < 0 ? true : currentSpeed > 0 ? false : facingLeft);
}

// --- Hands ---------------------------------------------------------------------

float BrumoFamilyCharacterModel::TakeObject(Ref<platform::GameObject> obj,
                                            const platform::Bone* bone, bool /*idleAfter*/) {
  const Hand hand = HandOf(bone);
  if (hand == Hand::None) return 0;
  // Must run before the slot is overwritten, because DropObject captures the object to release
  // from it. Holding A and taking B: the delayed drop finds B in the slot, leaves it there and
  // detaches only A.
  if (ObjectOf(hand)) DropObject(bone);
  ObjectOf(hand) = obj;
  platform::TrackEntry entry = State().SetAnimation(HANDS_TRACKINDEX, Anim::Take, false);
  auto self = Self();
  entry.complete().Add([self](platform::TrackEntry) {
    if (self) self->EndHandsAnimation();
  });
  // The slot is already filled, but the object starts following the hand only here, at the middle
  // of the gesture.
  QDOVirtual::DelayedCall(AnimationLength(Anim::Take) / 2, [self, hand, obj] {
    // Attach only what the hand still means to hold.
    if (self && obj && self->ObjectOf(hand) == obj)
      self->InstantiateBoneFollower(obj, self->BoneOf(hand));
  });
  // A fixed wait that does not follow the clip's length.
  return kTakeWait;
}

float BrumoFamilyCharacterModel::TakeObject(Ref<platform::GameObject> obj) {
  // A hand that already holds something is used again, the left one first, so its object is
  // replaced even if the other hand is free. With both empty the left hand takes it.
  platform::Bone* bone = handLeftObject    ? HandLeftBone()
                         : handRightObject ? HandRightBone()
                                           : HandLeftBone();
  return TakeObject(std::move(obj), bone, false);
}

platform::TrackEntry BrumoFamilyCharacterModel::DropObject(const platform::Bone* bone) {
  const Hand hand = HandOf(bone);
  // The gesture plays for any bone; only the release below depends on it being a hand.
  platform::TrackEntry entry = State().SetAnimation(HANDS_TRACKINDEX, Anim::Take, false);
  auto self = Self();
  entry.complete().Add([self](platform::TrackEntry) {
    if (self) self->EndHandsAnimation();
  });
  if (hand != Hand::None) {
    // The object held now is the one that goes, even if the hand takes
    // another before the gesture gets there (take while holding).
    Ref<platform::GameObject> obj = ObjectOf(hand);
    QDOVirtual::DelayedCall(AnimationLength(Anim::Take) / 2, [self, obj] {
      if (!self) return;
      // Both hands are searched because the object may have changed hands since the call. If
      // neither slot holds it any more, it is still detached below.
      for (Hand h : {Hand::Left, Hand::Right}) {
        if (obj && self->ObjectOf(h) == obj) {
          self->ObjectOf(h).Reset();
          self->FollowerOf(h).Reset();
        }
      }
      if (obj) self->Detach(obj);
    });
  }
  return entry;
}

platform::TrackEntry BrumoFamilyCharacterModel::DropObject(Ref<platform::GameObject> obj) {
  return DropObject(obj && obj == handLeftObject ? HandLeftBone() : HandRightBone());
}

Ref<platform::GameObject> BrumoFamilyCharacterModel::GetBoneObject(
    const platform::Bone* bone) const {
  const Hand hand = HandOf(bone);
  // ObjectOf is not const and has no answer for None, so the choice is spelled out here, with null
  // for a bone that is not a hand.
  return hand == Hand::Left ? handLeftObject : hand == Hand::Right ? handRightObject : nullptr;
}

void BrumoFamilyCharacterModel::Carry() {
  // Looped, so it lasts until StopCarry or another clip on the hands track.
  State().SetAnimation(HANDS_TRACKINDEX, Anim::Carry, true);
}

void BrumoFamilyCharacterModel::StopCarry() {
  EndHandsAnimation();
}

void BrumoFamilyCharacterModel::InstantiateBoneFollower(Ref<platform::GameObject> obj,
                                                        const platform::Bone* bone) {
  if (!obj || !bone) return;
  obj->transform().SetParent(&transform(), true);
  // An existing follower is used again, so that two of them do not move the same object.
  platform::BoneFollower* follower = obj->GetComponent<platform::BoneFollower>();
  if (!follower) follower = &obj->AddComponent<platform::BoneFollower>();
  follower->enabled(true);
  follower->skeletonAnimation(skeletonAnimation);
  follower->SetBone(*bone);
  follower->followXYPosition(true);
  follower->followBoneRotation(true);
  follower->followSkeletonFlip(true);
  // Only the follower is recorded here; filling the object slot is the caller's part, as
  // TakeObject does. On any other bone the object follows too, but no hand knows of it.
  const Hand hand = HandOf(bone);
  if (hand != Hand::None) FollowerOf(hand) = Ref<platform::BoneFollower>(follower);
}

void BrumoFamilyCharacterModel::DestroyBoneFollower(Ref<platform::GameObject> obj) {
  if (!obj) return;
  if (platform::BoneFollower* follower = obj->GetComponent<platform::BoneFollower>()) {
    // The hand slots let go before the component is destroyed, so neither keeps a handle to it.
    for (Hand h : {Hand::Left, Hand::Right})
      if (FollowerOf(h) == follower) FollowerOf(h).Reset();
    // Disabled now, so it no longer moves the object this frame; gone at
    // the end of the frame.
    follower->enabled(false);
    platform::Destroy(follower);
  }
}

// Clears the follower slots through DestroyBoneFollower but not the object slots, which DropObject
// resets beforehand.
void BrumoFamilyCharacterModel::Detach(const Ref<platform::GameObject>& obj) {
  if (!obj) return;
  obj->transform().SetParent(nullptr, true);
  DestroyBoneFollower(obj);
}

// --- Idle and ending -------------------------------------------------------------

void BrumoFamilyCharacterModel::Idle(const std::string& animation) {
  // With the speed at 0, unforced direction updates do nothing and the character keeps facing the
  // way it last moved.
  currentSpeed = 0;
  State().SetAnimation(GENERAL_TRACKINDEX, animation.empty() ? Anim::Idle : animation, true);
}

void BrumoFamilyCharacterModel::IdleSit() {
  // Remembered for StopTalk, which reads it to keep the character seated. Idle itself never writes
  // this field.
  currentIdleAnimaton = Anim::IdleSit;
  Idle(currentIdleAnimaton);
}

void BrumoFamilyCharacterModel::Idle2Eyes() {
  currentIdleAnimaton = Anim::Idle2Eyes;
  Idle(currentIdleAnimaton);
}

void BrumoFamilyCharacterModel::Idle2EyesArrow() {
  currentIdleAnimaton = Anim::Idle2EyesArrow;
  Idle(currentIdleAnimaton);
}

platform::TrackEntry BrumoFamilyCharacterModel::Wave() {
  return PlayOnce(HANDS_TRACKINDEX, BrumoFamilyCharacterAnimations::Happy);
}

void BrumoFamilyCharacterModel::EndAnimation(int trackIndex, const std::string& idleAnimation) {
  // The callback hangs on the queued empty animation, not on the clip being ended, so Idle waits
  // for the fade. By default that is a 0.6 s mix queued with a 0.4 s delay. The name is captured
  // by value because the reference may be gone by then.
  platform::TrackEntry empty =
      State().AddEmptyAnimation(trackIndex, defaultMixDuration, defaultDelay);
  auto self = Self();
  empty.complete().Add([self, idleAnimation](platform::TrackEntry) {
    if (self) self->Idle(idleAnimation);
  });
}

}  // namespace Game::Characters
