// The family's characters: skeleton-animated models that talk, walk, look,
// take and carry things, and fall back to idle by themselves.
//
// Folder face (game/characters/):
//   brumo_family_character_model.h       this file: the base model
//   brumo_family_character_animations.h  the animation names the models play
//   brumo_character_model.h, dadedu_character_model.h,
//   grandmother_character_model.h, mother_character_model.h   the four members
//   brumo_characters_manager.h           a scene's handle on its characters
//   eyes_controller.h, character_eyes_controller.h            the eyes
//   character_skeletons.h                the shared skeleton data per character
//   brumo_speech.h ... tutorial_speech.h, sounds.h   clip names (Game::Speeches)
// Depends on platform/skeleton, platform/tween, game/helpers (QDOVirtual) and
// audio/ (voices and effects through the audio handler).
//
// Three tracks play at once: the body (idle, walk, actions), the head
// (talking) and the hands (take, drop, carry). Ending a track fades it out
// (`defaultMixDuration` after `defaultDelay`) and then puts the body back to
// idle. Durations are seconds and are returned so that scripts can chain
// their next step with a killable delayed call (QDOVirtual); every delayed
// step here goes through it too, so a scene that kills its queue stops its
// characters' pending steps. Delayed steps hold handles, never raw pointers:
// one that outlives its character does nothing.
//
// Facing: the drawings face left; facing right mirrors the skeleton
// (horizontal scale -1).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "audio/playing_sound.h"
#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/tween/tween.h"

namespace Game::Characters {

class CharacterEyesController;

class BrumoFamilyCharacterModel : public platform::Component {
 public:
  static constexpr int GENERAL_TRACKINDEX = 0;
  static constexpr int HEAD_TRACKINDEX = 1;
  static constexpr int HANDS_TRACKINDEX = 2;

  // Set in the scene (the own component when empty).
  platform::Ref<platform::SkeletonAnimation> skeletonAnimation;
  platform::Ref<CharacterEyesController> eyesController;
  bool facingLeft = true;
  // The x displacement of the last movement step; its sign gives the facing.
  float currentSpeed = 0;
  // Seconds per world unit when walking.
  float moveSpeed = 0.5f;
  // Factor on the walking time when running / jumping.
  float runSpeed = 0.32f;
  float jumpSpeed = 0.62f;
  float defaultMixDuration = 0.6f;
  float defaultDelay = 0.4f;
  std::string handRight = "WeaponR";
  std::string handLeft = "WeaponL";
  std::string currentSpeech;
  Kelto::Audio::PlayingSound playingSound;
  platform::Ref<platform::GameObject> handRightObject;
  platform::Ref<platform::GameObject> handLeftObject;
  platform::Ref<platform::BoneFollower> handRightFollower;
  platform::Ref<platform::BoneFollower> handLeftFollower;
  std::string currentIdleAnimaton;

  // The hand bones of this skeleton (null when it has none of that name).
  platform::Bone* HandRightBone() const;
  platform::Bone* HandLeftBone() const;
  platform::Ref<CharacterEyesController> EyesController() const { return eyesController; }
  const Kelto::Audio::PlayingSound& PlayingSound() const { return playingSound; }
  // Time left of the voice being spoken; 0 when none is.
  float PlayingSoundDuration() const;

  // --- Talking.
  Kelto::Audio::PlayingSound Talk(const std::string& speech, bool sayAnimation = false,
                                  platform::Ref<platform::Transform> lookAt = nullptr);
  Kelto::Audio::PlayingSound TalkSit(const std::string& speech, bool sayLookAnimation = false);
  void StopTalk();
  bool IsTalkComplete() const;

  // --- Moving. Each returns the movement's duration.
  float Move(platform::Ref<platform::Transform> target, bool idleAfter = true, bool run = false);
  float Move(platform::Vec3 point, bool idleAfter = true, bool run = false);
  float Move(std::span<const platform::Vec3> path, bool idleAfter = true, bool run = false);
  float Move(std::span<const platform::Ref<platform::Transform>> path, bool idleAfter = true,
             bool run = false);
  float MoveNoAnimation(std::span<const platform::Ref<platform::Transform>> path, bool run = false);
  float MoveNoAnimation(std::span<const platform::Vec3> path, bool run = false);
  // `animation` empty: GoUpTheStairs.
  float GoUp(std::span<const platform::Vec3> path, const std::string& animation = "",
             bool idleAfter = true, bool loop = true, bool fast = false);
  float CalculatePathDuration(std::span<const platform::Vec3> path, platform::Vec3 start,
                              bool run = false, bool jump = false) const;
  // Positions in order; missing transforms are skipped.
  static std::vector<platform::Vec3> TransformToVectorPath(
      std::span<const platform::Ref<platform::Transform>> path);
  void SetFaceDirection(bool left);
  void UpdateDirection(bool force = false);

  // --- Hands.
  // Only the two hand bones are accepted (else 0 and nothing happens).
  float TakeObject(platform::Ref<platform::GameObject> obj, const platform::Bone* bone,
                   bool idleAfter = false);
  float TakeObject(platform::Ref<platform::GameObject> obj);
  platform::TrackEntry DropObject(const platform::Bone* bone);
  platform::TrackEntry DropObject(platform::Ref<platform::GameObject> obj);
  platform::Ref<platform::GameObject> GetBoneObject(const platform::Bone* bone) const;
  void Carry();
  void StopCarry();
  void InstantiateBoneFollower(platform::Ref<platform::GameObject> obj, const platform::Bone* bone);
  void DestroyBoneFollower(platform::Ref<platform::GameObject> obj);

  // --- Idle and ending.
  // `animation` empty: Idle ("Idle1").
  void Idle(const std::string& animation = "");
  void IdleSit();
  void Idle2Eyes();
  void Idle2EyesArrow();
  // A wave of the hand: one pass on the hands track, over whatever the body does.
  platform::TrackEntry Wave();
  // Fades `trackIndex` out after `defaultDelay`, then Idle(idleAnimation).
  void EndAnimation(int trackIndex, const std::string& idleAnimation = "");
  void EndGeneralAnimation() { EndAnimation(GENERAL_TRACKINDEX, ""); }
  void EndHeadAnimation() { EndAnimation(HEAD_TRACKINDEX, ""); }
  void EndHandsAnimation() { EndAnimation(HANDS_TRACKINDEX, ""); }

  void Awake() override;

 protected:
  // The state of the skeleton; throws std::logic_error without one (a
  // character set up without its skeleton is a scene fault).
  platform::AnimationState& State() const;
  platform::Skeleton* SkeletonOrNull() const;
  // Length in seconds of an animation of this skeleton; 0 when unknown.
  float AnimationLength(const std::string& animation) const;
  // One pass of `animation` on `track`; when it completes the track ends.
  platform::TrackEntry PlayOnce(int track, const std::string& animation);
  // Plays an effect clip in the FX group at volume 1.
  static Kelto::Audio::PlayingSound PlayEffect(const std::string& clip);
  // Sets `animation` on the body track, moves along `path` and, when
  // `idleAfter`, ends the body track on arrival.
  float MoveWith(std::span<const platform::Vec3> path, const std::string& animation, bool loop,
                 bool idleAfter, bool run);
  // The path tween of a movement; a new movement replaces the running one.
  void TrackMovement(platform::Tween path_tween, platform::Tween idle_call);
  platform::Ref<BrumoFamilyCharacterModel> Self() {
    return platform::Ref<BrumoFamilyCharacterModel>(this);
  }

  enum class Hand { None, Left, Right };
  Hand HandOf(const platform::Bone* bone) const;
  platform::Bone* BoneOf(Hand hand) const;
  platform::Ref<platform::GameObject>& ObjectOf(Hand hand);
  platform::Ref<platform::BoneFollower>& FollowerOf(Hand hand);

 private:
  // Detaches `obj` from the character: no parent, no follower.
  void Detach(const platform::Ref<platform::GameObject>& obj);

  Kelto::Audio::PlayingSound StartSpeech(const std::string& speech,
                                         const std::string& headAnimation);

  // Counts speeches; a callback of an older one sees another number.
  uint64_t speech_serial_ = 0;
  platform::Tween move_tween_;
  platform::Tween move_idle_call_;
};

}  // namespace Game::Characters
