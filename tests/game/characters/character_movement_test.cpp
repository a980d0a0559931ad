// Movement: path durations, the path tween, facing the way of travel, and
// the body's fall back to idle on arrival.
#include <gtest/gtest.h>

#include <vector>

#include "game/characters/brumo_character_model.h"
#include "game/characters/brumo_family_character_model.h"
#include "platform/object/game_object.h"
#include "tests/game/characters/character_world.h"

namespace {

using content::kit::FamilyMember;
using Game::Characters::BrumoCharacterModel;
using Game::Characters::BrumoFamilyCharacterModel;
using platform::Vec3;
using testing_support::CharacterWorld;
// Moves characters along paths and checks how long the trip takes, which way they face and what
// the body's track shows during and after it. The duration comes back from the call at once, while
// position, facing and speed follow as the world is stepped. The waits are therefore worked out
// from that duration or from 0.5 s per unit of walking, plus 1.1 s where the fall to idle has to
// finish.
constexpr int kBody = BrumoFamilyCharacterModel::GENERAL_TRACKINDEX;

TEST(PathDurationTest, SumsTheFlatDistancesTimesTheSpeeds) {
  CharacterWorld w;
  auto c = w.Make(FamilyMember::Brumo);
  const std::vector<Vec3> path = {{3, 4, 9}, {3, 0, -2}};  // 5 + 4 units, z ignored
  const struct {
    // The factors multiply: running and jumping along 9 units takes 9 * 0.5 * 0.32 * 0.62 = 0.8928
    // s.
    bool run, jump;
    float seconds;
  } cases[] = {
      {false, false, 9 * 0.5f},
      {true, false, 9 * 0.5f * 0.32f},
      {false, true, 9 * 0.5f * 0.62f},
      {true, true, 9 * 0.5f * 0.32f * 0.62f},
  };
  for (const auto& tc : cases)
    EXPECT_NEAR(c.model->CalculatePathDuration(path, {0, 0, 0}, tc.run, tc.jump), tc.seconds, 1e-5f)
        << tc.run << tc.jump;
  EXPECT_EQ(c.model->CalculatePathDuration({}, {1, 1, 0}), 0.0f);
}

struct WalkCase {
  const char* name;
  bool run;
  // For a path of two units: 2 * 0.5 = 1.0 s walking, times 0.32 when running.
  float seconds;
  const char* animation;
};
// Failures and test lists name the case, not its bytes.
void PrintTo(const WalkCase& c, std::ostream* os) {
  *os << c.name;
}

class WalkTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(WalkTest, ArrivesFacingTheWayItWentAndIdlesAfterTheFade) {
  const WalkCase& tc = GetParam();
  CharacterWorld w;
  auto c = w.Make(FamilyMember::Brumo, {0, -3, 0});
  BrumoFamilyCharacterModel& m = *c.model;
  // Starting out to the left makes the walk to the right a real turn.
  ASSERT_TRUE(m.facingLeft);
  const float d = m.Move(Vec3{2, -3, 0}, true, tc.run);
  EXPECT_NEAR(d, tc.seconds, 1e-5f);
  EXPECT_EQ(CharacterWorld::Current(m, kBody), tc.animation);

  w.Step();  // the first tween update turns him
  EXPECT_FALSE(m.facingLeft);
  EXPECT_EQ(m.skeletonAnimation->skeleton().scaleX(), -1.0f);
  EXPECT_GT(m.currentSpeed, 0.0f);

  w.StepSeconds(d);
  EXPECT_NEAR(m.transform().position().x, 2.0f, 1e-3f);
  EXPECT_NEAR(m.transform().position().y, -3.0f, 1e-3f);
  w.StepSeconds(1.1f);
  EXPECT_EQ(CharacterWorld::Current(m, kBody), "Idle1");
  EXPECT_EQ(m.currentSpeed, 0.0f);
  EXPECT_FALSE(m.facingLeft);  // still facing where he went
}

INSTANTIATE_TEST_SUITE_P(Gaits, WalkTest,
                         ::testing::Values(WalkCase{"Walk", false, 1.0f, "Walk"},
                                           WalkCase{"Run", true, 0.32f, "run"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MoveTest, APathOfTransformsIsWalkedInOrderTurningAtTheCorner) {
  CharacterWorld w;
  auto c = w.Make(FamilyMember::Mother, {0, -3, 0});
  BrumoFamilyCharacterModel& m = *c.model;
  platform::GameObject& a = platform::GameObject::Create("a");
  platform::GameObject& b = platform::GameObject::Create("b");
  a.transform().position({2, -3, 0});
  b.transform().position({1, -3, 0});
  const platform::Ref<platform::Transform> path[] = {&a.transform(), &b.transform()};
  const float d = m.Move(std::span<const platform::Ref<platform::Transform>>(path), false, false);
  // Two units out and one back, 3 * 0.5 s. The corner comes at about 1.0 s, so 0.5 s is on the way
  // right and 1.3 s on the way back.
  EXPECT_NEAR(d, 1.5f, 1e-5f);
  w.StepSeconds(0.5f);
  EXPECT_FALSE(m.facingLeft);
  w.StepSeconds(0.8f);
  EXPECT_TRUE(m.facingLeft);
  w.StepSeconds(0.3f);
  EXPECT_NEAR(m.transform().position().x, 1.0f, 1e-3f);
  w.StepSeconds(1.5f);
  EXPECT_EQ(CharacterWorld::Current(m, kBody), "Walk");  // idleAfter false: still walking
}

// A new movement replaces the one under way: the old tween no longer pulls
// and the old arrival does not end the new walk.
TEST(MoveTest, ANewMovementReplacesTheOneUnderWay) {
  CharacterWorld w;
  auto c = w.Make(FamilyMember::Brumo, {0, -3, 0});
  BrumoFamilyCharacterModel& m = *c.model;
  m.Move(Vec3{4, -3, 0});
  w.StepSeconds(0.2f);
  const float d = m.Move(Vec3{-6, -3, 0});
  // The new path is measured from where he is now. From the start, 6 units would take exactly 3 s;
  // the part already walked to the right adds to that.
  EXPECT_GT(d, 3.0f);
  // The first walk lasts 2 s, and with 1.1 s for the fall to idle it would be over at 3.1 s, which
  // is 0.2 + 2.9.
  w.StepSeconds(2.9f);  // the first walk's idle would have come by now
  EXPECT_EQ(CharacterWorld::Current(m, kBody), "Walk");
  EXPECT_TRUE(m.facingLeft);
  w.StepSeconds(d - 2.9f + 0.05f);
  EXPECT_NEAR(m.transform().position().x, -6.0f, 1e-3f);
  w.StepSeconds(1.1f);
  EXPECT_EQ(CharacterWorld::Current(m, kBody), "Idle1");
}

TEST(MoveTest, EndingTheHeadTrackOfAWalkingCharacterPutsItsBodyToIdle) {
  CharacterWorld w;
  auto c = w.Make(FamilyMember::Dadedu, {0, -3, 0});
  BrumoFamilyCharacterModel& m = *c.model;
  // Eight units take 4 s, so he is still on his way when idle appears after 1.1 s, and it is the
  // ended head track that causes it.
  m.Move(Vec3{-8, -3, 0});
  m.EndHeadAnimation();
  w.StepSeconds(0.3f);
  EXPECT_EQ(CharacterWorld::Current(m, kBody), "Walk");
  w.StepSeconds(0.8f);
  EXPECT_EQ(CharacterWorld::Current(m, kBody), "Idle1");
}

TEST(MoveTest, GoUpUsesItsAnimationAndLoopFlag) {
  CharacterWorld w;
  auto c = w.Make(FamilyMember::Dadedu, {0, -3, 0});
  BrumoFamilyCharacterModel& m = *c.model;
  const std::vector<Vec3> path = {{-1, -2, 0}};
  const struct {
    std::string animation;
    bool loop, fast;
    std::string expected;
  } cases[] = {{"", true, false, "stairs2"}, {"key_take2", false, true, "key_take2"}};
  for (const auto& tc : cases) {
    const float d = m.GoUp(path, tc.animation, true, tc.loop, tc.fast);
    // No time is stepped between the cases, so he has not moved and the second call simply
    // replaces the first. The fast flag counts as running in the duration.
    EXPECT_NEAR(d, m.CalculatePathDuration(path, m.transform().position(), tc.fast), 1e-5f);
    EXPECT_EQ(CharacterWorld::Current(m, kBody), tc.expected);
    EXPECT_EQ(m.skeletonAnimation->state().GetCurrent(kBody).loop(), tc.loop);
  }
}

TEST(MoveTest, FacingFollowsTheSignOfTheLastStep) {
  CharacterWorld w;
  auto c = w.Make(FamilyMember::Grandmother);
  BrumoFamilyCharacterModel& m = *c.model;
  // The steps run in order on one character and build on each other: zero speed keeps the side he
  // had, left at first and right after the step of 1. Forcing at zero speed does not turn him
  // either.
  const struct {
    float speed;
    bool force;
    bool left;
  } steps[] = {{0, false, true},
               {1, false, false},
               {0, false, false},
               {0, true, false},
               {-0.5f, false, true}};
  for (const auto& s : steps) {
    m.currentSpeed = s.speed;
    m.UpdateDirection(s.force);
    EXPECT_EQ(m.facingLeft, s.left);
    // Left is the unmirrored side of the skeleton; right has its x scale negated.
    EXPECT_EQ(m.skeletonAnimation->skeleton().scaleX(), s.left ? 1.0f : -1.0f);
  }
}

TEST(BrumoJumpTest, AJumpRightThenLeftTurnsHimTwiceAndLandsInIdle) {
  CharacterWorld w;
  auto c = w.Make(FamilyMember::Brumo, {0, -3, 0});
  auto& brumo = static_cast<BrumoCharacterModel&>(*c.model);
  const std::vector<Vec3> path = {{2, -1.5f, 0}, {-1, -3, 0}};
  const float d = brumo.Jump(path);
  // Not derived from the path: its 5.85 units would take about 1.81 s with the jumping factor.
  EXPECT_NEAR(d, 0.9f, 1e-4f);  // the jump animation's length
  EXPECT_EQ(CharacterWorld::Current(brumo, kBody), "joy_jump");
  int turns = 0;
  bool left = brumo.facingLeft;
  for (int i = 0; i < 70; ++i) {
    w.Step();
    // Compares with the last frame, so flips are counted, not frames spent facing right.
    if (brumo.facingLeft != left) ++turns, left = brumo.facingLeft;
  }
  EXPECT_EQ(turns, 2);
  EXPECT_NEAR(brumo.transform().position().x, -1.0f, 1e-3f);
  EXPECT_EQ(CharacterWorld::Current(brumo, kBody), "Idle1");
}

}  // namespace
