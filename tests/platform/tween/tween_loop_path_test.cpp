// Looping tweens take the update's straight path inside a loop and the full
// seek at its boundaries; a turn in the screen's plane is written as one
// angle. These check that both paths give the same values, callbacks and
// ends as the full seek alone would.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/loop/engine.h"
#include "platform/object/game_object.h"
#include "platform/tween/tweens.h"

namespace platform {
namespace {

struct LoopCase {
  std::string name;
  int loops;
  LoopType type;
  Ease ease;
  float duration;
  float delay;
  // Frames to step: past the end of finite loops, several loops of endless ones.
  int frames;
};

void PrintTo(const LoopCase& c, std::ostream* os) {
  *os << c.name;
}

class TweenLoopPath : public ::testing::TestWithParam<LoopCase> {
 protected:
  Engine engine;
  TweenManager tweens;
};

// What a tween did over the run, frame by frame.
struct Trace {
  float value = 0;
  std::vector<float> values;
  int steps = 0;
  int completes = 0;
};

Tween Make(const LoopCase& c, Trace& trace) {
  return Tweens::To(&trace.value, 3.0f, c.duration)
      .SetEase(c.ease)
      .SetDelay(c.delay)
      .SetLoops(c.loops, c.type)
      .OnStepComplete([&trace] { ++trace.steps; })
      .OnComplete([&trace] { ++trace.completes; });
}

// An OnUpdate callback keeps a tween off the straight path, so `reference`
// is seeked every frame while `plain` is stepped straight within its loops.
TEST_P(TweenLoopPath, StraightPathMatchesTheFullSeekFrameByFrame) {
  const LoopCase& c = GetParam();
  Trace plain, reference;
  Tween p = Make(c, plain);
  Tween r = Make(c, reference).OnUpdate([] {});
  for (int f = 0; f < c.frames; ++f) {
    engine.Step();
    ASSERT_EQ(plain.value, reference.value) << "frame " << f;
    ASSERT_EQ(plain.steps, reference.steps) << "frame " << f;
  }
  EXPECT_EQ(plain.completes, reference.completes);
  EXPECT_EQ(p.IsActive(), r.IsActive());
  if (c.loops > 0) {
    EXPECT_EQ(plain.steps, c.loops);
    EXPECT_EQ(plain.completes, 1);
    EXPECT_FALSE(p.IsActive());
  } else {
    EXPECT_EQ(plain.steps, p.CompletedLoops());
    EXPECT_GT(plain.steps, 2);
    EXPECT_EQ(plain.completes, 0);
  }
}

// Jumps, pauses and restarts move the position behind the straight path's
// back; it must pick up from wherever the tween is now.
TEST_P(TweenLoopPath, ControlCallsInBetweenKeepBothPathsTogether) {
  const LoopCase& c = GetParam();
  Trace plain, reference;
  Tween p = Make(c, plain);
  Tween r = Make(c, reference).OnUpdate([] {});
  auto both = [&](auto&& call) {
    call(p);
    call(r);
  };
  auto run = [&](int frames) {
    for (int f = 0; f < frames; ++f) {
      engine.Step();
      ASSERT_EQ(plain.value, reference.value);
      ASSERT_EQ(plain.steps, reference.steps);
    }
  };
  run(7);
  both([&](Tween t) { t.Goto(c.duration * 1.5f); });
  EXPECT_EQ(plain.value, reference.value);
  run(5);
  both([](Tween t) { t.Pause(); });
  run(5);
  both([](Tween t) { t.Play(); });
  run(5);
  both([](Tween t) { t.Restart(); });
  run(c.frames);
  EXPECT_EQ(plain.completes, reference.completes);
}

constexpr float kFrame = 1.0f / 60.0f;

INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopPath,
    ::testing::Values(
        LoopCase{"EndlessRestart", -1, LoopType::Restart, Ease::OutQuad, 0.5f, 0, 200},
        LoopCase{"EndlessYoyo", -1, LoopType::Yoyo, Ease::InOutSine, 0.3f, 0, 200},
        LoopCase{"EndlessIncremental", -1, LoopType::Incremental, Ease::Linear, 0.25f, 0, 200},
        LoopCase{"ThreeYoyoAfterADelay", 3, LoopType::Yoyo, Ease::OutQuad, 0.4f, 0.2f, 120},
        LoopCase{"FourIncremental", 4, LoopType::Incremental, Ease::OutBounce, 0.35f, 0, 120},
        // Loop ends that fall on frame ends (or a rounding hair from them).
        LoopCase{"EndsOnFrameBoundaries", 5, LoopType::Restart, Ease::Linear, 6 * kFrame, 0, 60},
        LoopCase{"TenthOfASecond", -1, LoopType::Yoyo, Ease::OutQuad, 0.1f, 0.05f, 150},
        // Shorter than a frame: every frame crosses at least one loop end.
        LoopCase{"ShorterThanAFrame", 20, LoopType::Restart, Ease::Linear, 0.01f, 0, 30}),
    [](const ::testing::TestParamInfo<LoopCase>& info) { return info.param.name; });

class TweenLoopTarget : public ::testing::Test {
 protected:
  Engine engine;
  TweenManager tweens;
};

TEST_F(TweenLoopTarget, LoopingTweenOnADestroyedObjectDiesQuietly) {
  GameObject& go = GameObject::Create("doomed");
  int kills = 0, steps = 0;
  Tween t = MoveTo(go.transform(), {5, 0, 0}, 0.25f)
                .SetLoops(-1)
                .OnKill([&] { ++kills; })
                .OnStepComplete([&] { ++steps; });
  engine.StepFrames(40);  // past two loop ends, on the straight path in between
  EXPECT_EQ(steps, 2);
  Destroy(&go);
  engine.StepFrames(2);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(kills, 0);
  EXPECT_EQ(steps, 2);
}

// World rotations about z, with and without parents, set as one angle where
// every parent turns about z alone, through quaternions otherwise.
struct RotationCase {
  std::string name;
  std::vector<Vec3> parents;  // outermost first, local Euler angles
  float start;                // world z
  float end;
};

void PrintTo(const RotationCase& c, std::ostream* os) {
  *os << c.name;
}

class TweenPlanarRotation : public ::testing::TestWithParam<RotationCase> {
 protected:
  Engine engine;
  TweenManager tweens;
};

// The direction a world rotation turns the x axis to.
Vec3 XAxis(const Transform& t) {
  return t.rotation().Rotate({1, 0, 0});
}

TEST_P(TweenPlanarRotation, TurnsTheShortestWayInWorldSpace) {
  const RotationCase& c = GetParam();
  Transform* parent = nullptr;
  for (Vec3 euler : c.parents) {
    Transform& p = GameObject::Create("parent", parent).transform();
    p.localEulerAngles(euler);
    p.localPosition({1, 2, 0});
    parent = &p;
  }
  Transform& t = GameObject::Create("turner", parent).transform();
  t.eulerAngles({0, 0, c.start});
  const float turn = mathf::DeltaAngle(c.start, c.end);
  RotateTo(t, {0, 0, c.end}, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  for (int f = 1; f <= 120; ++f) {
    engine.Step();
    // Linear, forward for a second, then back.
    const float s = f <= 60 ? f / 60.0f : (120 - f) / 60.0f;
    const float a = (c.start + turn * s) * kDeg2Rad;
    const Vec3 x = XAxis(t);
    ASSERT_NEAR(x.x, std::cos(a), 1e-4f) << "frame " << f;
    ASSERT_NEAR(x.y, std::sin(a), 1e-4f) << "frame " << f;
    ASSERT_NEAR(x.z, 0.0f, 1e-4f) << "frame " << f;
    const float local = t.rawLocalEulerAngles().z;
    ASSERT_GE(local, 0.0f);
    ASSERT_LT(local, 360.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rotations, TweenPlanarRotation,
    ::testing::Values(RotationCase{"NoParent", {}, 10, 100},
                      RotationCase{"NoParentThroughZero", {}, 350, 20},
                      RotationCase{"BackwardsBelowZero", {}, 30, -60},
                      RotationCase{"TurnedParent", {{0, 0, 30}}, 0, 90},
                      RotationCase{"TwoParentsPastAFullTurn", {{0, 0, 200}, {0, 0, 250}}, 40, 170},
                      RotationCase{"NegativeParent", {{0, 0, -75}}, 300, 10},
                      // A parent flipped about y: general path, the same world turn.
                      RotationCase{"ParentTurnedAboutY", {{0, 180, 0}}, 10, 80},
                      RotationCase{"ParentTiltedAboutX", {{0, 0, 15}, {180, 0, 0}}, 45, 135}),
    [](const ::testing::TestParamInfo<RotationCase>& info) { return info.param.name; });

}  // namespace
}  // namespace platform
