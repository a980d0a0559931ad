// A transform keeps the quaternion of its angles and makes it again on the
// first read after they change: every way of turning must be seen, and what
// is read must be the very quaternion the angles give.
#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <functional>
#include <string>

#include "platform/loop/engine.h"
#include "platform/object/game_object.h"

namespace platform {
namespace {

bool Same(Quat a, Quat b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

struct Turn {
  const char* name;
  std::function<void(Transform& child, Transform& parent)> turn;
};

// Failures and test lists name the case, not its bytes.
void PrintTo(const Turn& c, std::ostream* os) {
  *os << c.name;
}

const Turn kTurns[] = {
    {"LocalAngles",
     [](Transform& t, Transform&) {
       t.localEulerAngles({0, 0, 30});
     }},
    {"LocalAnglesBeyondATurn",
     [](Transform& t, Transform&) {
       t.localEulerAngles({0, 0, 400});
     }},
    {"LocalQuaternion",
     [](Transform& t, Transform&) {
       t.localRotation(Quat::AngleAxis(75, {0, 0, 1}));
     }},
    {"WorldQuaternion",
     [](Transform& t, Transform&) {
       t.rotation(Quat::AngleAxis(-20, {0, 0, 1}));
     }},
    {"WorldAngles",
     [](Transform& t, Transform&) {
       t.eulerAngles({10, 0, 45});
     }},
    {"BackToZero",
     [](Transform& t, Transform&) {
       t.localEulerAngles({0, 0, 0});
     }},
    {"ReparentedKeepingItsWorldTurn",
     [](Transform& t, Transform& parent) {
       t.SetParent(nullptr, true);
       t.SetParent(&parent, true);
     }},
};

class TransformRotationTest : public ::testing::TestWithParam<Turn> {
 protected:
  Engine engine;
};

TEST_P(TransformRotationTest, AReadAfterATurnSeesIt) {
  GameObject& parent = GameObject::Create("parent");
  parent.transform().localEulerAngles({0, 0, 90});
  GameObject& child = GameObject::Create("child", &parent.transform());
  Transform& t = child.transform();
  t.localEulerAngles({0, 0, 12});
  (void)t.position();  // the old turn read before the change
  GetParam().turn(t, parent.transform());
  EXPECT_TRUE(Same(t.localRotation(), Quat::Euler(t.rawLocalEulerAngles())));
  // World points go through the parent's and the child's new turns.
  const Vec3 expected =
      parent.transform().localRotation().Rotate(
          Quat::Euler(t.rawLocalEulerAngles()).Rotate({1, 0, 0}) + t.localPosition()) +
      parent.transform().localPosition();
  const Vec3 got = t.TransformPoint({1, 0, 0});
  EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0);
}

TEST(TransformRotation, ANewTransformIsUnturned) {
  Engine engine;
  GameObject& o = GameObject::Create("o");
  EXPECT_TRUE(Same(o.transform().localRotation(), Quat::Euler({0, 0, 0})));
}

INSTANTIATE_TEST_SUITE_P(Turns, TransformRotationTest, ::testing::ValuesIn(kTurns),
                         [](const ::testing::TestParamInfo<Turn>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace platform
