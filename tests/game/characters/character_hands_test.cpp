// Hands: taking an object re-parents it to the character with a follower on
// the hand bone; dropping, replacing, switching and carrying.
#include <gtest/gtest.h>

#include "game/characters/brumo_character_model.h"
#include "platform/object/game_object.h"
#include "platform/skeleton/bone_follower.h"
#include "tests/game/characters/character_world.h"

namespace {

using content::kit::FamilyMember;
using Game::Characters::BrumoCharacterModel;
using Game::Characters::BrumoFamilyCharacterModel;
using platform::GameObject;
using platform::Ref;
using platform::Vec3;
using testing_support::CharacterWorld;
// Follows an object through being taken, held, dropped, swapped between hands and carried. Taking
// and dropping play the 0.6 s take gesture on the hands track, and the object changes parent half
// way through it, so the tests step past that point before they look at parent, follower and bone.
// The hand's own object field is set as soon as the take is asked for. HandsTest gives its tests
// one Brumo in a world of their own, while the test of hand choice builds a new world for each
// case.
constexpr int kBody = BrumoFamilyCharacterModel::GENERAL_TRACKINDEX;
constexpr int kHands = BrumoFamilyCharacterModel::HANDS_TRACKINDEX;
// Half of the "take" gesture (0.6 s) and a little more.
constexpr float kPastAttach = 0.35f;

class HandsTest : public ::testing::Test {
 protected:
  HandsTest() : c_(w_.Make(FamilyMember::Brumo, {0, -3, 0})), m_(*c_.model) {}

  GameObject& Thing(const char* name, Vec3 at) {
    GameObject& o = GameObject::Create(name);
    o.transform().position(at);
    return o;
  }
  // Bones report their position in skeleton space, while objects are compared in world space.
  Vec3 HandInWorld(const platform::Bone* bone) const {
    return m_.skeletonAnimation->SkeletonToWorld(bone->worldPosition());
  }
  // True only with all of it in place: child of the character, follower present, switched on and
  // bound to this bone. The test of f comes before its use, so an object without a follower gives
  // false.
  bool AttachedTo(GameObject& o, const std::string& bone) const {
    auto* f = o.GetComponent<platform::BoneFollower>();
    return o.transform().parent() == &m_.transform() && f && f->enabled() && f->boneName() == bone;
  }

  // The order matters: c_ is made by w_ and m_ refers to the model inside c_, and members are
  // initialised in the order they are declared.
  CharacterWorld w_;
  content::kit::FamilyCharacter c_;
  BrumoFamilyCharacterModel& m_;
};

TEST_F(HandsTest, TakeAttachesHalfWayThroughTheGestureAndTheObjectRidesTheHand) {
  GameObject& cup = Thing("cup", {-1, -2, 0});
  EXPECT_FLOAT_EQ(m_.TakeObject(&cup, m_.HandLeftBone()), 0.6f);
  EXPECT_EQ(CharacterWorld::Current(m_, kHands), "take");
  EXPECT_EQ(m_.handLeftObject, &cup);
  // 0.2 s is short of the middle at 0.3 s, and the next 0.15 s pass it.
  w_.StepSeconds(0.2f);
  EXPECT_EQ(cup.transform().parent(), nullptr);  // not yet
  w_.StepSeconds(0.15f);
  EXPECT_TRUE(AttachedTo(cup, "WeaponL"));
  EXPECT_EQ(m_.handLeftFollower, cup.GetComponent<platform::BoneFollower>());
  EXPECT_EQ(m_.GetBoneObject(m_.HandLeftBone()), &cup);
  // Gives the follower a frame to move the object; the hand is read afterwards so that both belong
  // to the same pose.
  w_.Step();
  const Vec3 hand = HandInWorld(m_.HandLeftBone());
  EXPECT_NEAR(cup.transform().position().x, hand.x, 1e-3f);
  EXPECT_NEAR(cup.transform().position().y, hand.y, 1e-3f);

  // Facing right mirrors the held object with the skeleton.
  m_.SetFaceDirection(false);
  w_.Step(2);
  EXPECT_LT(cup.transform().lossyScale().x, 0.0f);
  // The gesture ends by itself and the body is idle again.
  w_.StepSeconds(1.3f);
  EXPECT_EQ(CharacterWorld::Current(m_, kHands), "");
  EXPECT_EQ(CharacterWorld::Current(m_, kBody), "Idle1");
}

TEST_F(HandsTest, TakingWithAFullHandDropsTheOldObjectWhereItIs) {
  GameObject& old_one = Thing("old", {-1, -2, 0});
  GameObject& new_one = Thing("new", {1, -2, 0});
  m_.TakeObject(&old_one, m_.HandLeftBone());
  w_.StepSeconds(0.8f);
  ASSERT_TRUE(AttachedTo(old_one, "WeaponL"));

  m_.TakeObject(&new_one, m_.HandLeftBone());
  w_.StepSeconds(kPastAttach);
  EXPECT_EQ(old_one.transform().parent(), nullptr);
  EXPECT_TRUE(AttachedTo(new_one, "WeaponL"));
  EXPECT_EQ(m_.handLeftObject, &new_one);
  w_.Step();
  EXPECT_EQ(old_one.GetComponent<platform::BoneFollower>(), nullptr);
  // Noted once the follower is gone. The exact match half a second later shows that nothing moves
  // the object any more.
  const Vec3 dropped_at = old_one.transform().position();
  w_.StepSeconds(0.5f);
  EXPECT_EQ(old_one.transform().position(), dropped_at);
}

TEST_F(HandsTest, DropDetachesTheObjectAndEmptiesTheHand) {
  GameObject& cup = Thing("cup", {-1, -2, 0});
  m_.TakeObject(&cup, m_.HandRightBone());
  w_.StepSeconds(0.8f);
  ASSERT_TRUE(AttachedTo(cup, "WeaponR"));
  // Given the object instead of a bone, the drop finds the hand that holds it, here the right one.
  platform::TrackEntry gesture = m_.DropObject(&cup);
  EXPECT_EQ(gesture.animationName(), "take");
  w_.StepSeconds(kPastAttach);
  EXPECT_EQ(cup.transform().parent(), nullptr);
  EXPECT_FALSE(m_.handRightObject);
  EXPECT_FALSE(m_.handRightFollower);
  EXPECT_FALSE(m_.GetBoneObject(m_.HandRightBone()));
}

TEST_F(HandsTest, OnlyTheHandBonesTakeAndAnyOtherDropDetachesNothing) {
  GameObject& cup = Thing("cup", {-1, -2, 0});
  platform::Bone* head = m_.skeletonAnimation->skeleton().FindBone("head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(m_.TakeObject(&cup, head), 0.0f);
  EXPECT_EQ(m_.TakeObject(&cup, nullptr), 0.0f);
  // Past the middle of a take but before its end, so a gesture started by mistake would still show
  // on the track.
  w_.StepSeconds(0.5f);
  EXPECT_EQ(cup.transform().parent(), nullptr);
  EXPECT_NE(CharacterWorld::Current(m_, kHands), "take");

  m_.TakeObject(&cup, m_.HandLeftBone());
  w_.StepSeconds(0.8f);
  EXPECT_EQ(m_.DropObject(head).animationName(), "take");  // the gesture still plays
  w_.StepSeconds(0.5f);
  EXPECT_TRUE(AttachedTo(cup, "WeaponL"));
}

TEST(HandChoiceTest, TakeWithoutABoneUsesTheHandThatHoldsElseTheLeft) {
  const struct {
    const char* holding;  // "", "left", "right"
    const char* expected;
  } cases[] = {{"", "WeaponL"}, {"left", "WeaponL"}, {"right", "WeaponR"}};
  for (const auto& tc : cases) {
    CharacterWorld w;
    auto c = w.Make(FamilyMember::Dadedu);
    BrumoFamilyCharacterModel& m = *c.model;
    GameObject& first = GameObject::Create("first");
    if (std::string(tc.holding) == "left") m.TakeObject(&first, m.HandLeftBone());
    if (std::string(tc.holding) == "right") m.TakeObject(&first, m.HandRightBone());
    w.StepSeconds(0.8f);
    GameObject& next = GameObject::Create("next");
    // Without a bone a full hand is used again: in the third case next goes to WeaponR although
    // the left hand is free.
    m.TakeObject(&next);
    w.StepSeconds(kPastAttach);
    auto* f = next.GetComponent<platform::BoneFollower>();
    ASSERT_NE(f, nullptr) << tc.holding;
    EXPECT_EQ(f->boneName(), tc.expected) << tc.holding;
  }
}

TEST_F(HandsTest, SwitchHandsMovesTheRightHandsObjectToTheLeftBone) {
  auto& brumo = static_cast<BrumoCharacterModel&>(m_);
  GameObject& cup = Thing("cup", {-1, -2, 0});
  brumo.TakeObject(&cup, brumo.HandRightBone());
  w_.StepSeconds(0.8f);
  // The switch takes effect within the call, with no half-way point to wait for, so the fields are
  // checked without a step.
  brumo.SwitchHandsObject();
  EXPECT_EQ(brumo.handLeftObject, &cup);
  EXPECT_FALSE(brumo.handRightObject);
  EXPECT_FALSE(brumo.handRightFollower);
  ASSERT_TRUE(brumo.handLeftFollower);
  EXPECT_EQ(brumo.handLeftFollower->boneName(), "WeaponL");
  w_.Step();
  const Vec3 hand = HandInWorld(brumo.HandLeftBone());
  EXPECT_NEAR(cup.transform().position().x, hand.x, 1e-3f);
}

TEST_F(HandsTest, CarryLoopsOnTheHandsTrackUntilStopped) {
  m_.Carry();
  w_.StepSeconds(2.5f);
  EXPECT_EQ(CharacterWorld::Current(m_, kHands), "Ji_bucket");
  EXPECT_TRUE(m_.skeletonAnimation->state().GetCurrent(kHands).loop());
  // The carrying loop does not end by itself, so it has to be stopped before the track can empty.
  m_.StopCarry();
  w_.StepSeconds(1.1f);
  EXPECT_EQ(CharacterWorld::Current(m_, kHands), "");
}

}  // namespace
