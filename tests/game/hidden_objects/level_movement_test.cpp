/*
 * Checks how a wide wall scrolls to and fro behind a narrower view. The fixture builds a level
 * from three pictures, and LevelMovement works out the wall's borders and the level positions at
 * which each end of the wall meets the screen edge. The tests set a direction and a state, step
 * frames and compare the level's x with those two positions.
 */
#include "game/hidden_objects/level_movement.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "tests/common/world.h"
#include "ui/get_screen.h"

namespace {

using Game::MoveDirection;
using Game::MovementState;
using platform::GameObject;
using platform::Vec3;

// A wall of three 10-unit pictures, given out of order, spanning x -10..20
// (the last one scaled twice in x); the camera shows less than the wall.
struct WallFixture : ::testing::Test {
  testing_support::World w;
  GameObject* level = nullptr;
  Game::LevelMovement* movement = nullptr;

  void SetUp() override {
    auto& cam = GameObject::Create("Main Camera").AddComponent<platform::Camera>();
    cam.isMain(true);
    cam.orthographicSize(3);
    cam.transform().position({0, 0, -10});
    BuildWall();
  }

  // Each call makes a new level and points the members at it; walls built earlier stay in the
  // world.
  void BuildWall() {
    level = &GameObject::Create("Level");
    level->transform().position({0, 1, 0});
    auto sprite = platform::Sprite::Make("wall", 1000, 600);
    auto part = [&](float x, float scale_x) {
      GameObject& o = GameObject::Create("part", &level->transform());
      o.transform().localPosition({x, 0, 0});
      o.transform().localScale({scale_x, 1, 1});
      return platform::Ref<platform::SpriteRenderer>(
          &o.AddComponent<platform::SpriteRenderer>(sprite));
    };
    auto middle = part(5, 1);
    // Centred at 10 and 20 units wide after scaling, this part spans 0 to 20. The right border is
    // 20 only if the scale is taken into account.
    auto right = part(10, 2);
    auto left = part(-5, 1);
    movement = &level->AddComponent<Game::LevelMovement>();
    movement->backgroundParts({middle, right, left});
    movement->scrollSpeed(8);
    movement->targetPosition({0, 1, 0});
  }

  // The wall's left edge lies at -10 from the level's origin, so it meets the screen's left edge
  // when the level is at left + 10. Likewise the right edge at 20 gives right - 20. For a screen
  // from -6 to 6 these would be 4 and -14.
  float LeftEndTarget() const { return Kelto::GetScreen::left() + 10; }
  float RightEndTarget() const { return -(20 - Kelto::GetScreen::right()); }
};

TEST_F(WallFixture, BordersAndFirstTargetFollowTheStartingDirection) {
  const std::pair<MoveDirection, bool> cases[] = {{MoveDirection::Right, true},
                                                  {MoveDirection::Left, false}};
  for (auto [direction, toRightEnd] : cases) {
    SCOPED_TRACE(static_cast<int>(direction));
    BuildWall();
    movement->directon(direction);
    // The first frame works out the borders and the target, so the direction has to be set before
    // it.
    w.Step();
    EXPECT_NEAR(movement->leftBorderPosition().x, -10, 1e-4f);
    EXPECT_NEAR(movement->rightBorderPosition().x, 20, 1e-4f);
    EXPECT_NEAR(movement->targetPosition().x, toRightEnd ? RightEndTarget() : LeftEndTarget(),
                1e-4f);
    EXPECT_FLOAT_EQ(movement->targetPosition().y, 1);
    EXPECT_NEAR(level->transform().position().x, 0, 1e-4f);  // not moving: state Empty
  }
}

TEST_F(WallFixture, MovingSwingsBetweenBothEndsForever) {
  movement->directon(MoveDirection::Right);
  movement->state(MovementState::Move);
  float lowest = 0, highest = 0;
  int switches = 0;
  MoveDirection last = movement->directon();
  // At 60 frames a second this is 20 s, or 160 units of travel at speed 8, enough for several
  // swings.
  for (int frame = 0; frame < 60 * 20; ++frame) {
    w.Step();
    const float x = level->transform().position().x;
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
    if (movement->directon() != last) {
      ++switches;
      last = movement->directon();
    }
  }
  // One frame moves the level 8 / 60 = 0.13 units, more than the tolerance, so it has to stop at
  // the end and not run past it.
  EXPECT_NEAR(lowest, RightEndTarget(), 0.06f);
  EXPECT_NEAR(highest, LeftEndTarget(), 0.06f);
  EXPECT_GE(switches, 3);
  EXPECT_FLOAT_EQ(level->transform().position().y, 1);
}

TEST_F(WallFixture, OnlyTheMoveStateMoves) {
  for (MovementState s : {MovementState::Empty, MovementState::Pause, MovementState::Stop}) {
    movement->state(s);
    w.StepSeconds(1);
    EXPECT_NEAR(level->transform().position().x, 0, 1e-4f);
  }
  movement->state(MovementState::Move);
  w.StepSeconds(0.5f);
  // Half a second at speed 8 is 4 units. The level moves to the left, which brings the wall's
  // right end closer.
  EXPECT_NEAR(level->transform().position().x, -4, 0.2f);  // 8 units/s towards the right end
}

}  // namespace
