/*
 * Drives a door by taps and clock steps to check when the item behind it can be touched, which way
 * the door turns and what it does once the item is gone. The fixture builds a door with an item on
 * a place below it, links the door to that place through _spawn and runs the first frame. The
 * tests then tap a corner of the door and step into or past its swing. The last test builds its
 * own door with no place at all.
 */
#include "game/hidden_objects/door.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/hidden_objects/furniture_world.h"

namespace {

using Game::Door;
using Game::HiddenObject;
using platform::GameObject;
using platform::Vec3;

constexpr Vec3 kDoorAt{-3, 0, 0};
// A corner of the door, away from the item behind it.
constexpr Vec3 kDoorTap{-4.5f, 1.5f, 0};
// Given to the door as its _duration, so half of it lands in mid-swing and a further whole one
// lands past the end.
constexpr float kSwing = 0.5f;

// z in (-180, 180].
float Signed(float degrees) {
  // fmod keeps the sign of its input, so d lies in (-360, 360) and one turn added or taken is
  // enough: 270 becomes -90, and -180 becomes 180.
  float d = std::fmod(degrees, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

struct DoorFixture : ::testing::Test {
  DoorFixture() {
    GameObject& o = GameObject::Instantiate("Door", nullptr, [](GameObject& g) {
      g.AddComponent<platform::BoxCollider2D>(platform::Vec2{4, 4});
      auto& door = g.AddComponent<Door>();
      door._openOffset = {0, 0, 90};
      door._duration = kSwing;
    });
    o.transform().position(kDoorAt);
    door = o.GetComponent<Door>();
    item = &testing_support::PlaceItem(o.transform());
    // Child 0 is the place that PlaceItem has just made. The link is set by hand before the first
    // step.
    door->_spawn = o.transform().GetChild(0).gameObject().GetComponent<Game::HOSpawn>();
    w.Step();
  }
  void TapDoor() {
    w.TapWorld(kDoorTap);
    w.Step();
  }
  testing_support::FurnitureWorld w;
  Door* door = nullptr;
  HiddenObject* item = nullptr;
};

TEST_F(DoorFixture, TheItemAnswersOnlyOnceTheDoorHasSwungOpen) {
  EXPECT_TRUE(door->IsHasHO());
  EXPECT_FALSE(item->IsInteractible());

  TapDoor();
  EXPECT_TRUE(door->_isOpened);
  // A quarter second after the tap is mid-swing, and three quarters is past the end. The item
  // changes only when a swing ends, in both directions, so it still answers while the door is
  // closing.
  w.StepSeconds(kSwing / 2);
  EXPECT_FALSE(item->IsInteractible()) << "still swinging";
  w.StepSeconds(kSwing);
  EXPECT_TRUE(item->IsInteractible());

  TapDoor();
  EXPECT_FALSE(door->_isOpened);
  w.StepSeconds(kSwing / 2);
  EXPECT_TRUE(item->IsInteractible()) << "still swinging shut";
  w.StepSeconds(kSwing);
  EXPECT_FALSE(item->IsInteractible());
}

TEST_F(DoorFixture, EachOpeningTurnsToTheOtherSide) {
  struct Step {
    bool opened;
    float angle;
    float storedOffset;
  };
  const Step steps[] = {
      {true, 90, 90},    // open
      {false, 0, -90},   // close: the negated offset is stored
      {true, -90, -90},  // open again, to the other side
      {false, 0, 90},    // close
      {true, 90, 90},    // and back
  };
  // Each row is one tap and 0.6 s, longer than the swing. Only closing flips the stored offset:
  // row 2 stores -90, and row 3 opens by that value and leaves it as it is.
  for (const Step& s : steps) {
    TapDoor();
    w.StepSeconds(kSwing + 0.1f);
    EXPECT_EQ(door->_isOpened, s.opened);
    EXPECT_NEAR(Signed(door->transform().localEulerAngles().z), s.angle, 0.5f);
    EXPECT_FLOAT_EQ(door->_openOffset.z, s.storedOffset);
  }
}

TEST_F(DoorFixture, AFoundItemIsLeftAloneByTheDoor) {
  TapDoor();
  w.StepSeconds(kSwing + 0.1f);
  w.TapWorld(kDoorAt);  // the item, in front of the door
  w.Step();
  ASSERT_TRUE(item->IsFound());
  // Two taps in a row shut the door and open it again, the second while it is still swinging. The
  // end of that opening must not make the found item touchable again.
  TapDoor();
  TapDoor();
  w.StepSeconds(kSwing + 0.1f);
  EXPECT_FALSE(item->IsInteractible());
  EXPECT_TRUE(door->_isOpened);
}

TEST(DoorEmpty, ADoorWithoutItemJustSwings) {
  testing_support::FurnitureWorld w;
  GameObject& o = GameObject::Instantiate("Door", nullptr, [](GameObject& g) {
    g.AddComponent<platform::BoxCollider2D>(platform::Vec2{4, 4});
    g.AddComponent<Door>()._openOffset = {0, 0, 45};
  });
  Door& door = *o.GetComponent<Door>();
  w.Step();
  EXPECT_FALSE(door.IsHasHO());
  w.TapWorld({0, 0, 0});
  // _duration keeps its default here, so the wait has to be longer than that default.
  w.StepSeconds(1);
  EXPECT_TRUE(door._isOpened);
  EXPECT_NEAR(door.transform().localEulerAngles().z, 45, 0.5f);
}

}  // namespace
