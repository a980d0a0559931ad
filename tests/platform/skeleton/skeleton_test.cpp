/*
 * Poses the shared fixture skeleton and compares it with numbers worked out by hand. A Curve
 * shapes the progress between two keys, an AnimationState samples the timelines and writes local
 * bone and slot values into a Skeleton, and UpdateWorldTransform composes those down the parent
 * chain. World values are therefore read only after that last call, while local values can be read
 * straight after a change.
 */
#include "platform/skeleton/skeleton.h"

#include <gtest/gtest.h>

#include "platform/skeleton/animation_state.h"
#include "tests/platform/skeleton/test_skeleton.h"

namespace platform {
namespace {

using skeleton_test::TestSkeletonData;
constexpr float kTol = 1e-4f;

TEST(Curve, ShapesProgress) {
  // The defaults put the Bezier handles at (0, 0) and (1, 1), so rows for other kinds can leave
  // them out.
  auto curve = [](Curve::Kind kind, Ease ease = Ease::Linear, float x1 = 0, float y1 = 0,
                  float x2 = 1, float y2 = 1) {
    Curve c;
    c.kind = kind, c.ease = ease, c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2;
    return c;
  };
  // Out-quad at 0.5 gives 1 - 0.5 * 0.5 = 0.75. For the ease-in Bezier, x reaches 0.5 at a curve
  // parameter u of about 0.374, where y = 3u^2 - 2u^3 is about 0.315. Handles at one and two
  // thirds of the diagonal give back the straight line.
  const struct {
    const char* label;
    Curve curve;
    float t, expected;
  } cases[] = {
      {"linear", curve(Curve::Kind::Linear), 0.3f, 0.3f},
      {"stepped holds", curve(Curve::Kind::Stepped), 0.99f, 0.0f},
      {"stepped at the next key", curve(Curve::Kind::Stepped), 1.0f, 1.0f},
      {"out-quad", curve(Curve::Kind::Eased, Ease::OutQuad), 0.5f, 0.75f},
      {"straight bezier",
       curve(Curve::Kind::Bezier, Ease::Linear, 1 / 3.f, 1 / 3.f, 2 / 3.f, 2 / 3.f), 0.4f, 0.4f},
      {"ease-in bezier starts slow", curve(Curve::Kind::Bezier, Ease::Linear, 0.42f, 0, 1, 1), 0.5f,
       0.3154f},
      {"bezier ends", curve(Curve::Kind::Bezier, Ease::Linear, 0.42f, 0, 0.58f, 1), 1.0f, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The bound is wider than kTol, which leaves room for a Bezier solved approximately.
    EXPECT_NEAR(c.curve.Apply(c.t), c.expected, 2e-3f);
  }
}

// Poses a fresh skeleton with one animation at `time`.
struct Posed {
  // Both members get the same shared data object, so the state's timelines refer to the bones and
  // slots of this skeleton.
  Skeleton skeleton{TestSkeletonData()};
  AnimationState state{TestSkeletonData()};
  Posed(const char* animation, float time, bool loop = false) {
    state.SetAnimation(0, animation, loop);
    // The order matters: Update moves the track to `time`, Apply writes the pose at that time, and
    // only then can the world transforms be computed from it.
    state.Update(time);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
  }
};

TEST(Timeline, SamplesKeysOverTheSetupPose) {
  const struct {
    const char* animation;
    float time;
    const char* bone;
    float x, y, rotation, scaleX, scaleY;
  } cases[] = {
      {"spin", 0.5f, "hip", 0, 1, 45, 1, 1},     // linear, rotation added to setup 0
      {"spin", 3.0f, "hip", 0, 1, 90, 1, 1},     // past the end: the last key holds
      {"step", 0.49f, "hip", 0, 1, 0, 1, 1},     // stepped: holds until the next key
      {"step", 0.5f, "hip", 1, 1, 0, 1, 1},      // translation added to setup (0, 1)
      {"raise", 0.25f, "arm", 1, 0, 105, 1, 1},  // setup 90 + 15
      {"grow", 0.1f, "hip", 0, 1, 0, 2, 3},      // scale multiplies setup
      {"raise", 0.25f, "hip", 0, 1, 0, 1, 1},    // bones not keyed stay at setup
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.animation) + " at " + std::to_string(c.time));
    // A new skeleton for each row keeps the pose of one row out of the next.
    Posed p(c.animation, c.time);
    // The values compared are local to the parent bone: the arm reads (1, 0), although its world
    // position is (1, 1).
    const Bone& b = *p.skeleton.FindBone(c.bone);
    EXPECT_NEAR(b.x(), c.x, kTol);
    EXPECT_NEAR(b.y(), c.y, kTol);
    EXPECT_NEAR(b.rotation(), c.rotation, kTol);
    EXPECT_NEAR(b.scaleX(), c.scaleX, kTol);
    EXPECT_NEAR(b.scaleY(), c.scaleY, kTol);
  }
}

TEST(Timeline, LoopingWrapsTime) {
  Posed p("spin", 1.25f, true);
  // 1.25 s wraps to 0.25 s of the one-second animation, and a quarter of 90 degrees is 22.5.
  EXPECT_NEAR(p.skeleton.FindBone("hip")->rotation(), 22.5f, kTol);
}

TEST(Timeline, SlotAttachmentAndColour) {
  // The mouth switches from "open" to "closed" at 0.1 s, so the two poses lie on either side of
  // that key.
  Posed early("talk", 0.05f);
  const Slot& mouth = *early.skeleton.FindSlot("mouth");
  ASSERT_NE(mouth.attachment(), nullptr);
  EXPECT_EQ(mouth.attachment()->name, "open");
  // The last byte of "#FF000080" is the alpha, 0x80 = 128. It is the only colour key, so it holds
  // from time 0 on.
  EXPECT_NEAR(mouth.color().a, 128 / 255.0f, kTol);
  Posed late("talk", 0.15f);
  EXPECT_EQ(late.skeleton.FindSlot("mouth")->attachment()->name, "closed");
  // The body slot is not keyed: setup colour and attachment.
  EXPECT_EQ(late.skeleton.FindSlot("body")->attachment()->name, "body");
  EXPECT_EQ(late.skeleton.FindSlot("body")->color(), Color::Hex(0x2BB3A3));
}

TEST(Skeleton, WorldTransformsComposeDownTheChain) {
  // In the setup pose the hip is at (0, 1) and the arm at (1, 1), turned by 90 degrees, so the
  // hand's x offset of 1 points up to (1, 2). Hip scale 2 moves the arm to (2, 1), but the hand's
  // offset now runs along the unscaled y axis, giving (2, 2). Turning the hip by 90 puts the arm
  // at (0, 2) and the hand at (-1, 2).
  const struct {
    const char* label;
    float hipScaleX;
    float hipRotation;
    bool flip;
    Vec2 hand;
    float handRotation;
  } cases[] = {
      {"setup", 1, 0, false, {1, 2}, 90},
      {"parent scale stretches the child offsets", 2, 0, false, {2, 2}, 90},
      {"parent rotation turns the chain", 1, 90, false, {-1, 2}, 180},
      {"flip mirrors x", 1, 0, true, {-1, 2}, 90},
      {"flip with a scaled parent", 2, 0, true, {-2, 2}, 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Skeleton sk(TestSkeletonData());
    Bone& hip = *sk.FindBone("hip");
    hip.scaleX(c.hipScaleX);
    hip.rotation(c.hipRotation);
    sk.flipX(c.flip);
    sk.UpdateWorldTransform();
    const Bone& hand = *sk.FindBone("hand");
    EXPECT_NEAR(hand.worldX(), c.hand.x, kTol);
    EXPECT_NEAR(hand.worldY(), c.hand.y, kTol);
    // DeltaAngle compares directions, so 180 and -180 count as equal.
    EXPECT_NEAR(mathf::DeltaAngle(hand.worldRotationX(), c.handRotation), 0, kTol);
    EXPECT_EQ(hand.worldFlipped(), c.flip);
    // The inverse mapping finds the bone's own origin and its parent's offset.
    const Vec2 origin = hand.WorldToLocal(hand.worldPosition());
    EXPECT_NEAR(origin.x, 0, kTol);
    EXPECT_NEAR(origin.y, 0, kTol);
    // The result must be the hand's fixture offset (1, 0) in each row, since hip scale, rotation
    // and flip lie above its parent space.
    const Vec2 in_parent = hand.WorldToParent(hand.worldPosition());
    EXPECT_NEAR(in_parent.x, 1, kTol);
    EXPECT_NEAR(in_parent.y, 0, kTol);
  }
}

TEST(Skeleton, FlipKeepsTheScaleAndSetupPoseResets) {
  Skeleton sk(TestSkeletonData());
  sk.scaleX(2);
  sk.flipX(true);
  // The flip is carried in the sign of scaleX, so turning it off has to bring back 2, not 1.
  EXPECT_FLOAT_EQ(sk.scaleX(), -2);
  EXPECT_TRUE(sk.flipX());
  sk.flipX(false);
  EXPECT_FLOAT_EQ(sk.scaleX(), 2);

  Bone& arm = *sk.FindBone("arm");
  arm.rotation(10);
  arm.localPosition({5, 5});
  sk.FindSlot("mouth")->attachment("open");
  // The reset works in place, so the `arm` reference stays usable. Only local values are checked
  // afterwards, so no world update is needed.
  sk.SetToSetupPose();
  EXPECT_FLOAT_EQ(arm.rotation(), 90);
  EXPECT_EQ(arm.localPosition(), Vec2(1, 0));
  EXPECT_EQ(sk.FindSlot("mouth")->attachment()->name, "closed");
  EXPECT_EQ(sk.FindBone("nope"), nullptr);
}

}  // namespace
}  // namespace platform
