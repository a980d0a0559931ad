// Touch and open pieces played by real taps through the collider system:
// the touchable area, doors that turn or slide, items that fade away, and
// the touch hint acting for the player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_controller.h"
#include "game/minigames/interaction/hide_item_by_touch.h"
#include "game/minigames/interaction/mouse_event_handler.h"
#include "game/minigames/interaction/open_thing_by_touch.h"
#include "game/minigames/interaction/open_thing_by_touch_vector.h"
#include "game/minigames/interaction/simple_touch_helper.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "tests/game/minigames/interaction/interaction_world.h"

namespace {

using Game::OpenThingByTouch;
using platform::GameObject;
using platform::Vec3;
using testing_support::InteractionWorld;

// Stands for both the place of the touchable thing and the point that is tapped, so a tap hits the
// middle of its collider.
constexpr Vec3 kAt{2, 1, 0};

// Gives the thing a collider of 1.5 x 1.5 units around its position; taps reach a component only
// through a collider.
GameObject& Touchable(platform::Scene& scene, const char* name, Vec3 at = kAt) {
  GameObject& o = GameObject::Create(name, scene);
  o.transform().position(at);
  o.AddComponent<platform::BoxCollider2D>(platform::Vec2{1.5f, 1.5f});
  return o;
}

// The label is copied into the listener, but the log is held by reference and must still exist
// whenever the event is raised.
void Record(platform::Event<>& e, std::vector<std::string>& log, std::string what) {
  e.Add([&log, what] { log.push_back(what); });
}

TEST(MouseEventHandlerTest, ATapRaisesDownThenUpUnlessTheColliderIsOff) {
  InteractionWorld w(
      [](platform::Scene& s) { Touchable(s, "Area").AddComponent<Game::MouseEventHandler>(); });
  auto& area = w.Get<Game::MouseEventHandler>("Area");
  std::vector<std::string> log;
  Record(area.MouseDown, log, "down");
  Record(area.MouseUp, log, "up");
  EXPECT_TRUE(area.IsActive());

  w.TapWorld(kAt);
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));

  area.SetActive(false);
  EXPECT_FALSE(area.IsActive());
  w.TapWorld(kAt);
  // Still the two entries of the first tap: with the area switched off, neither the press nor the
  // lift gets through.
  EXPECT_EQ(log.size(), 2u);
}

// The rest angles are written as the transform reports them, from 0 to 360, so an open angle of
// -90 is expected as 270.
struct TurnCase {
  const char* name;
  OpenThingByTouch::Axis axis;
  float closeAngle, openAngle;
  Vec3 open, closed;  // local Euler angles at rest
};
// Failures and test lists name the case, not its bytes.
void PrintTo(const TurnCase& c, std::ostream* os) {
  *os << c.name;
}

class OpenThingByTouchTest : public ::testing::TestWithParam<TurnCase> {};

// z of the target angles is the thing's local z position (here 0).
TEST_P(OpenThingByTouchTest, TapsTurnItOpenAndShutRaisingTheEventsAtTheStart) {
  const TurnCase c = GetParam();
  // The builder refers to c, which is declared before the world and so outlives it.
  InteractionWorld w([&](platform::Scene& s) {
    auto& door = Touchable(s, "Door").AddComponent<OpenThingByTouch>();
    door._openBy = c.axis;
    door._closeAngle = c.closeAngle;
    door._openAngle = c.openAngle;
    door._sound = Game::Speeches::Sound::Click;
  });
  auto& door = w.Get<OpenThingByTouch>("Door");
  std::vector<std::string> log;
  Record(door.MouseDown, log, "down");
  Record(door.Opened, log, "opened");
  Record(door.Closed, log, "closed");
  Record(door.AfterOpen, log, "after");

  w.TapWorld(kAt);
  EXPECT_TRUE(door.IsOpen());
  EXPECT_EQ(log, (std::vector<std::string>{"down", "opened"}));  // at the start of the turn
  EXPECT_TRUE(
      Kelto::Audio::AudioController::IsSoundPlaying("click", Kelto::Audio::StreamGroup::FX));
  // The turn takes 0.4 s, so after half a second the door is at rest and AfterOpen has been
  // raised.
  w.StepSeconds(0.5f);
  EXPECT_TRUE(Vec3::Approximately(door.transform().localEulerAngles(), c.open))
      << door.transform().localEulerAngles().x << " " << door.transform().localEulerAngles().y;
  EXPECT_EQ(log.back(), "after");

  w.TapWorld(kAt);
  w.StepSeconds(0.5f);
  EXPECT_FALSE(door.IsOpen());
  // The ByY case shuts at 10 degrees and not at 0, which shows that closing goes to _closeAngle.
  EXPECT_TRUE(Vec3::Approximately(door.transform().localEulerAngles(), c.closed));
  EXPECT_EQ(log, (std::vector<std::string>{"down", "opened", "after", "down", "closed", "after"}));
}

INSTANTIATE_TEST_SUITE_P(
    Axes, OpenThingByTouchTest,
    ::testing::Values(
        TurnCase{"ByX", OpenThingByTouch::Axis::X, 0, 80, {80, 0, 0}, {0, 0, 0}},
        TurnCase{"ByY", OpenThingByTouch::Axis::Y, 10, 120, {0, 120, 0}, {0, 10, 0}},
        TurnCase{"ByYNegative", OpenThingByTouch::Axis::Y, 0, -90, {0, 270, 0}, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OpenThingByTouchTurningTest, ATapWhileTurningChangesNothingButAddsAnAfterOpen) {
  InteractionWorld w([](platform::Scene& s) {
    auto& door = Touchable(s, "Door").AddComponent<OpenThingByTouch>();
    door._openBy = OpenThingByTouch::Axis::Y;
    door._openAngle = 90;
  });
  auto& door = w.Get<OpenThingByTouch>("Door");
  int opened = 0, closed = 0, after = 0;
  door.Opened.Add([&] { ++opened; });
  door.Closed.Add([&] { ++closed; });
  door.AfterOpen.Add([&] { ++after; });

  EXPECT_FLOAT_EQ(door.Open(), 0.4f);
  w.Step(3);
  EXPECT_FLOAT_EQ(door.Open(), 0.4f);  // still turning
  // Long enough for both AfterOpen events, as the second one comes three frames after the first.
  w.StepSeconds(0.6f);
  EXPECT_TRUE(door.IsOpen());
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(after, 2);
  EXPECT_NEAR(door.transform().localEulerAngles().y, 90, 1e-3);
}

TEST(OpenThingByTouchVectorTest, SlidesBetweenItsPositionsRaisingTheEventsAtTheEnd) {
  InteractionWorld w([](platform::Scene& s) {
    GameObject& lid = Touchable(s, "Lid");
    auto& slide = lid.AddComponent<Game::OpenThingByTouchVector>();
    // The closed position equals kAt, so the lid starts out shut and the first tap finds it there.
    slide._closed = {2, 1};
    slide._opened = {2, 3};
  });
  auto& lid = w.Get<Game::OpenThingByTouchVector>("Lid");
  EXPECT_EQ(lid.Collider().get(), lid.gameObject().GetComponent<platform::Collider2D>());
  std::vector<std::string> log;
  Record(lid.Opened, log, "opened");
  Record(lid.Closed, log, "closed");

  w.TapWorld(kAt);
  // The state changes when the slide starts but the event comes when it ends, so IsOpen is already
  // true while the log is still empty.
  EXPECT_TRUE(lid.IsOpen());
  EXPECT_TRUE(log.empty());  // not before the slide ends
  lid.Open();                // during the slide: nothing
  w.StepSeconds(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"opened"}));
  EXPECT_TRUE(Vec3::Approximately(lid.transform().localPosition(), {2, 3, 0}));

  // The lid has moved to y 3, away from the tapped point, so it is shut by a direct call; Open
  // switches between the two positions.
  lid.Open();
  w.StepSeconds(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"opened", "closed"}));
  EXPECT_TRUE(Vec3::Approximately(lid.transform().localPosition(), {2, 1, 0}));
}

TEST(HideItemByTouchTest, ATapFadesItOutAndItStaysUntouchable) {
  InteractionWorld w([](platform::Scene& s) {
    GameObject& o = Touchable(s, "Item");
    o.AddComponent<platform::SpriteRenderer>(platform::Sprite::Make("item", 100, 100));
    o.AddComponent<Game::HideItemByTouch>()._sound = Game::Speeches::Sound::Click;
  });
  auto& item = w.Get<Game::HideItemByTouch>("Item");
  auto& sprite = w.Get<platform::SpriteRenderer>("Item");
  auto& collider = w.Get<platform::Collider2D>("Item");

  // While switched off, a tap must not count as hiding, and switching it on again must make it
  // touchable.
  item.SetActive(false);
  w.TapWorld(kAt);
  EXPECT_FALSE(item.Hided());
  item.SetActive(true);

  w.TapWorld(kAt);
  EXPECT_TRUE(item.Hided());
  // The collider goes off at the tap and not at the end of the fade, so a second tap cannot start
  // the hiding again.
  EXPECT_FALSE(collider.enabled());
  EXPECT_TRUE(
      Kelto::Audio::AudioController::IsSoundPlaying("click", Kelto::Audio::StreamGroup::FX));
  w.StepSeconds(0.2f);
  // Wide limits, because the test only needs to see the fade under way after 0.2 s. After 0.5 s in
  // all it must have reached exactly 0.
  EXPECT_GT(sprite.color().a, 0.05f);
  EXPECT_LT(sprite.color().a, 0.95f);
  w.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(sprite.color().a, 0);

  // Switching a hidden item on must not give it back its collider, or an invisible thing would
  // catch taps.
  item.SetActive(true);
  EXPECT_FALSE(collider.enabled());
}

// The touch hint: acting for the player is only a touch-down, so the door
// opens but the item is not completed by it; a real tap completes it.
class SimpleTouchHelperTest : public ::testing::Test {
 protected:
  // The helper sits on the same object as the door, because that is where it finds its handler.
  // The tip starts hidden so that showing it is the helper's doing.
  SimpleTouchHelperTest()
      : w([](platform::Scene& s) {
          GameObject& door = Touchable(s, "Door");
          door.AddComponent<OpenThingByTouch>()._openAngle = 90;
          auto& helper = door.AddComponent<Game::SimpleTouchHelper>();
          GameObject& tip = GameObject::Create("Tip", s);
          tip.SetActive(false);
          helper._tipObject = tip;
        }),
        door(w.Get<OpenThingByTouch>("Door")),
        helper(w.Get<Game::SimpleTouchHelper>("Door")) {}

  // Declared first so that the scene exists before the two references are looked up in it.
  InteractionWorld w;
  OpenThingByTouch& door;
  Game::SimpleTouchHelper& helper;
};

TEST_F(SimpleTouchHelperTest, ItsHandlerIsItsOwnAndItIsAvailableWhileTheColliderIsOn) {
  EXPECT_EQ(helper.MouseHandler().get(), &door);
  EXPECT_TRUE(helper.CanActive());
  door.SetActive(false);
  EXPECT_FALSE(helper.CanActive());
}

TEST_F(SimpleTouchHelperTest, ActingForThePlayerOpensWithoutCompleting) {
  helper.SetHelperActive(true);
  // Calls the action directly, without waiting for the tips. The helper remains active afterwards,
  // since no touch-up has followed.
  helper.OnDoInstadePlayer();
  EXPECT_TRUE(door.IsOpen());
  EXPECT_TRUE(helper.IsActive);
}

TEST_F(SimpleTouchHelperTest, ATapCompletesTheItem) {
  helper.SetHelperActive(true);
  w.TapWorld(kAt);
  EXPECT_TRUE(door.IsOpen());
  // The same door opens as in the test above, but the lift at the end of a real tap also ends the
  // helper's work.
  EXPECT_FALSE(helper.IsActive);
}

// The helper is left to run on its own clock: it must give exactly three tips before it opens the
// door, all within 14 s.
TEST_F(SimpleTouchHelperTest, NobodyPlaysTheItemTipsThriceThenOpensTheDoor) {
  helper.SetHelperActive(true);
  int tips = 0;
  helper.ShowTip.Add([&] { ++tips; });
  ASSERT_TRUE(w.StepUntil([&] { return door.IsOpen(); }, 14));
  EXPECT_EQ(tips, 3);
  // Acting for the player also has to put the tip away, or it would stay on screen over the open
  // door.
  EXPECT_FALSE(helper._tipObject->activeSelf());
}

}  // namespace
