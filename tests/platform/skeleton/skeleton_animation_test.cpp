/*
 * Runs skeleton animation, bone followers and bone handles through whole engine frames. A frame
 * advances and applies the animation, raises updateLocal, computes world transforms, then raises
 * updateWorld and updateComplete, so a bone changed in the first hook shows up in the second.
 * Expected world positions follow from a bone's place in the skeleton plus the position of the
 * character.
 */
#include "platform/skeleton/skeleton_animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/engine.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/skeleton/bone_handle.h"
#include "platform/skeleton/skeleton_system.h"
#include "tests/platform/skeleton/test_skeleton.h"

namespace platform {
namespace {

using skeleton_test::TestSkeletonData;
constexpr float kTol = 1e-3f;

class SkeletonAnimationTest : public ::testing::Test {
 protected:
  // Initialised from top to bottom, so the engine and the system exist before the character and
  // its component are created. The last two are references: the fixture does not destroy those
  // objects itself.
  Engine engine;
  SkeletonSystem system;
  GameObject& character = GameObject::Create("character");
  SkeletonAnimation& anim = character.AddComponent<SkeletonAnimation>();

  SkeletonAnimationTest() { anim.skeletonData(TestSkeletonData()); }
  // Looks the bone up in the current skeleton on each call, so it still works after the skeleton
  // data has been replaced. The name must exist, as the result is dereferenced unchecked.
  Bone& B(const char* name) { return *anim.skeleton().FindBone(name); }
};

void ExpectVec(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kTol);
  EXPECT_NEAR(actual.y, expected.y, kTol);
  EXPECT_NEAR(actual.z, expected.z, kTol);
}

TEST_F(SkeletonAnimationTest, AdvancesWithScaledFrameTime) {
  EXPECT_EQ(system.skeletonCount(), 1u);
  TrackEntry e = anim.state().SetAnimation(0, "spin", false);
  engine.StepFrames(30);
  EXPECT_NEAR(e.trackTime(), 0.5f, kTol);
  EXPECT_NEAR(B("hip").rotation(), 45, 0.01f);
  anim.timeScale(2);
  engine.StepFrames(6);
  // The first 30 frames gave 0.5 s; six more at scale 2 add 0.2 s.
  EXPECT_NEAR(e.trackTime(), 0.7f, kTol);
  // Disabled, it stands still.
  anim.enabled(false);
  engine.StepFrames(6);
  EXPECT_NEAR(e.trackTime(), 0.7f, kTol);
}

TEST_F(SkeletonAnimationTest, ConstraintHooksRunBetweenPoseAndWorld) {
  anim.state().SetAnimation(0, "spin", true);
  std::vector<std::string> order;
  anim.state().start += [&](TrackEntry) { order.push_back("start"); };
  anim.state().SetAnimation(0, "raise", true);  // its start is delivered at once
  // Drops the "start" line, so that the order begins with the first frame's hooks.
  order.clear();
  anim.state().GetCurrent(0).complete() += [&](TrackEntry) { order.push_back("complete"); };
  anim.updateLocal += [&](SkeletonAnimation& a) {
    order.push_back("local");
    Bone& eye = *a.skeleton().FindBone("eye");
    // The animation is applied, world transforms are not yet this frame's.
    EXPECT_GT(a.skeleton().FindBone("arm")->rotation(), 90.0f);
    eye.localPosition({0.7f, 0.5f});  // this frame's override
  };
  anim.updateWorld += [&](SkeletonAnimation& a) {
    order.push_back("world");
    // The value set in updateLocal has already reached the world position, so world transforms are
    // computed between the two hooks.
    EXPECT_NEAR(a.skeleton().FindBone("eye")->worldX(), 0.7f, kTol);
  };
  anim.updateComplete += [&](SkeletonAnimation&) { order.push_back("done"); };
  engine.StepFrames(30);  // raise (0.5 s) completes on the 30th or 31st frame
  engine.Step();
  ASSERT_GE(order.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 3),
            (std::vector<std::string>{"local", "world", "done"}));
  auto complete = std::find(order.begin(), order.end(), "complete");
  ASSERT_NE(complete, order.end());
  EXPECT_EQ(*(complete + 1), "local");  // events come before the frame's constraints
  // Without the listener the animation has the bone back.
  anim.updateLocal.Clear();
  anim.updateWorld.Clear();
  engine.Step();
  EXPECT_NEAR(B("eye").worldX(), 0.5f, kTol);
}

TEST_F(SkeletonAnimationTest, FollowerTracksBonePositionRotationAndFlip) {
  // The hand is 1 to the right of the character at x 10, which gives 11, or 9 when mirrored. A
  // followed flip turns the angle from 90 to -90, read back as 270, and negates the x scale.
  const struct {
    const char* label;
    bool flip;
    bool followFlip;
    Vec3 position;
    float rotation;
    float scaleX;
  } cases[] = {
      {"facing left", false, true, {11, 2, 0}, 90, 1},
      {"flipped", true, true, {9, 2, 0}, 270, -1},
      {"flipped, flip not followed", true, false, {9, 2, 0}, 90, 1},
  };
  character.transform().position({10, 0, 0});
  GameObject& cup = GameObject::Create("cup", &character.transform());
  BoneFollower& follower = cup.AddComponent<BoneFollower>();
  follower.boneName("hand");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    follower.followSkeletonFlip(c.followFlip);
    // Undoes the -1 left by a followed flip, so that the third case does not start from it.
    cup.transform().localScale({1, 1, 1});
    anim.skeleton().flipX(c.flip);
    engine.Step();
    ExpectVec(cup.transform().position(), c.position);
    EXPECT_NEAR(cup.transform().eulerAngles().z, c.rotation, 0.01f);
    EXPECT_FLOAT_EQ(cup.transform().localScale().x, c.scaleX);
  }
  // Rebinding by bone: the follower moves to the other bone next frame.
  anim.skeleton().flipX(false);
  follower.SetBone(B("eye"));
  engine.Step();
  ExpectVec(cup.transform().position(), {10.5f, 1.5f, 0});
  EXPECT_EQ(follower.bone(), &B("eye"));
}

TEST_F(SkeletonAnimationTest, FollowerMovesWithTheAnimation) {
  GameObject& cup = GameObject::Create("cup");  // not a child: the skeleton is set
  BoneFollower& follower = cup.AddComponent<BoneFollower>();
  follower.skeletonAnimation(anim);
  follower.boneName("root");
  anim.state().SetAnimation(0, "Walk", false);
  engine.StepFrames(30);
  EXPECT_NEAR(cup.transform().position().x, 1.0f, 0.01f);
}

TEST_F(SkeletonAnimationTest, BoneHandleFollowsOrOverridesItsBone) {
  GameObject& eye = GameObject::Create("eye", &character.transform());
  BoneHandle& handle = eye.AddComponent<BoneHandle>();
  handle.boneName("eye");
  character.transform().position({0, -3, 0});
  engine.Step();
  ExpectVec(eye.transform().position(), {0.5f, -1.5f, 0});  // follow mode

  handle.mode(BoneHandle::Mode::Override);
  // Less the character's y of -3, this is (0.6, 1.6) in the skeleton. The hip is at y 1, which
  // leaves 0.6 as the bone's local y.
  eye.transform().position({0.6f, -1.4f, 0});
  engine.Step();
  EXPECT_NEAR(B("eye").worldX(), 0.6f, kTol);
  EXPECT_NEAR(B("eye").worldY(), 1.6f, kTol);
  EXPECT_NEAR(B("eye").x(), 0.6f, kTol);  // in the hip's space
  EXPECT_NEAR(B("eye").y(), 0.6f, kTol);
  // The override holds under an animation that moves the parent.
  anim.state().SetAnimation(0, "hold", true);
  engine.Step();
  // "hold" lifts the hip from 1 to 1.5, so the local y has to drop from 0.6 to 0.1 for the eye to
  // stay in place.
  EXPECT_NEAR(B("eye").worldY(), 1.6f, kTol);

  handle.mode(BoneHandle::Mode::Follow);
  engine.Step();
  ExpectVec(eye.transform().position(), {0.5f, -1.0f, 0});  // hip lifted by "hold"
}

TEST_F(SkeletonAnimationTest, DestroyedDuringItsOwnListenerIsSafe) {
  TrackEntry e = anim.state().SetAnimation(0, "raise", false);
  // Destroys the component from inside its own update. "raise" ends around frame 30, so some ten
  // more frames run without it. From then on the character and anim references are dangling, and
  // the checks use the system and the entry instead.
  e.complete() += [this](TrackEntry) { DestroyImmediate(&character); };
  engine.StepFrames(40);
  EXPECT_EQ(system.skeletonCount(), 0u);
  EXPECT_TRUE(e.isEnded());
}

TEST_F(SkeletonAnimationTest, NewDataMakesOldEntriesStale) {
  TrackEntry e = anim.state().SetAnimation(0, "spin", true);
  // The new data brings a fresh state with an empty track 0. The running "spin" is not carried
  // over, so the hip is still at 0 after a step.
  anim.skeletonData(SkeletonData::Parse(skeleton_test::kTestSkeletonJson, "again"));
  EXPECT_TRUE(e.isEnded());
  EXPECT_FALSE(anim.state().GetCurrent(0));
  engine.Step();
  EXPECT_NEAR(B("hip").rotation(), 0, kTol);
}

}  // namespace
}  // namespace platform
