/*
 * Assembles one family member: root object, model component, skeleton, view and the rig that moves
 * the pupils. The member picks both the model type and a name, and that name serves as the
 * object's name and as the key of the skeleton data. All wiring happens inside the Instantiate
 * callback, which fills the returned struct as it goes; the idle animation starts after it.
 * Positions of the face parts are read from the skeleton's setup pose, so its world transforms
 * have to be computed first.
 */
#include "content/kit/family.h"

#include <string>

#include "content/kit/skeleton_view.h"
#include "game/characters/brumo_character_model.h"
#include "game/characters/character_skeletons.h"
#include "game/characters/dadedu_character_model.h"
#include "game/characters/grandmother_character_model.h"
#include "game/characters/mother_character_model.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/skeleton/bone_handle.h"
#include "platform/skeleton/skeleton_animation.h"

namespace content::kit {

namespace {

using namespace Game::Characters;
using platform::GameObject;
using platform::Vec3;

// How far the pupils may move, as a part of the head's height.
constexpr float kPupilReach = 0.06f;

// The switch has no default, so a compiler can warn when a new member lacks a case; a value
// outside the enum gets the plain base model.
BrumoFamilyCharacterModel& AddModel(GameObject& o, FamilyMember member) {
  switch (member) {
    case FamilyMember::Brumo:
      return o.AddComponent<BrumoCharacterModel>();
    case FamilyMember::Dadedu:
      return o.AddComponent<DadeduCharacterModel>();
    case FamilyMember::Mother:
      return o.AddComponent<MotherCharacterModel>();
    case FamilyMember::Grandmother:
      return o.AddComponent<GrandmotherCharacterModel>();
  }
  return o.AddComponent<BrumoFamilyCharacterModel>();
}

// A bone's setup position in skeleton space.
Vec3 SetupPosition(platform::SkeletonAnimation& skeleton, const char* bone) {
  // Reads the bone's computed world position, so UpdateWorldTransform has to run first. A bone
  // that is not found counts as the origin.
  platform::Bone* b = skeleton.skeleton().FindBone(bone);
  return b ? Vec3{b->worldX(), b->worldY(), 0} : Vec3{};
}

}  // namespace

// Gives an empty name for a value outside the enum.
std::string_view NameOf(FamilyMember member) {
  switch (member) {
    case FamilyMember::Brumo:
      return CharacterSkeletons::Brumo;
    case FamilyMember::Dadedu:
      return CharacterSkeletons::Dadedu;
    case FamilyMember::Mother:
      return CharacterSkeletons::Mother;
    case FamilyMember::Grandmother:
      return CharacterSkeletons::Grandmother;
  }
  return "";
}

// The callback captures `c` by reference and fills it before Instantiate returns.
FamilyCharacter MakeFamilyCharacter(FamilyMember member, Vec3 position, platform::Transform* parent,
                                    int sortingOrder) {
  FamilyCharacter c;
  const std::string name(NameOf(member));
  GameObject& root = GameObject::Instantiate(name, parent, [&](GameObject& o) {
    o.transform().position(position);
    auto data = CharacterSkeletons::Get(name);
    BrumoFamilyCharacterModel& model = AddModel(o, member);
    c.model = &model;
    // Leaves eyes, eyesTarget and view null. The model is stored before this point, so the check
    // after Instantiate can still dereference it.
    if (!data) return;
    auto& skeleton = o.AddComponent<platform::SkeletonAnimation>();
    skeleton.skeletonData(data);
    skeleton.skeleton().UpdateWorldTransform();
    model.skeletonAnimation = platform::Ref<platform::SkeletonAnimation>(&skeleton);
    auto& view = o.AddComponent<SkeletonView>();
    view.sortingOrder = sortingOrder;
    c.view = &view;

    const Vec3 neck = SetupPosition(skeleton, "head");
    GameObject& face = GameObject::Create("Face", &o.transform());
    face.transform().localPosition(neck);
    auto& follower = face.AddComponent<platform::BoneFollower>();
    follower.skeletonAnimation(model.skeletonAnimation);
    follower.boneName("head");
    follower.followBoneRotation(false);
    follower.followSkeletonFlip(true);

    auto& eyes = face.AddComponent<CharacterEyesController>();
    eyes.skeletonAnimation = model.skeletonAnimation;
    for (const char* bone : {"EyeL", "EyeR"}) {
      GameObject& eye = GameObject::Create(bone, &face.transform());
      // Both positions are in skeleton space; taking the neck away makes the result local to Face,
      // which sits at the neck.
      eye.transform().localPosition(SetupPosition(skeleton, bone) - neck);
      auto& handle = eye.AddComponent<platform::BoneHandle>();
      handle.skeletonAnimation(model.skeletonAnimation);
      handle.boneName(bone);
      eyes._eyes.emplace_back(&eye.transform());
    }
    const Vec3 eye_level = SetupPosition(skeleton, "EyeL") - neck;
    GameObject& anchor = GameObject::Create("EyesAnchor", &face.transform());
    anchor.transform().localPosition({0, eye_level.y, 0});
    GameObject& target = GameObject::Create("EyesTarget", &anchor.transform());
    eyes._eyesTarget = platform::Ref<platform::Transform>(&target.transform());
    eyes._centerPoint = {0, eye_level.y, 0};
    // The reach scales with the eyes' height above the neck: at 0.52 the radius is 0.06, at 0.26
    // it is 0.03.
    eyes._radius = kPupilReach * eye_level.y / 0.52f;
    model.eyesController = platform::Ref<CharacterEyesController>(&eyes);
    c.eyes = &eyes;
    c.eyesTarget = &target.transform();
  });
  c.root = &root;
  if (c.model->skeletonAnimation) c.model->Idle();
  return c;
}

}  // namespace content::kit
