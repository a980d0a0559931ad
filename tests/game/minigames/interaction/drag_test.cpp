// Drag and drop played by injected fingers: the drop on the target with its
// exact event order, misses flying home, game mode 2, the pause, acting for
// the player, the looks while dragged and the aim.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/pause_manager.h"
#include "game/minigames/framework/game3_cloud_hint.h"
#include "game/minigames/framework/player_activity.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"
#include "services/analytics_manager.h"
#include "tests/game/minigames/interaction/interaction_world.h"

namespace {

using Game::SimpleDragController;
using platform::GameObject;
using platform::Vec3;
using testing_support::InteractionWorld;

// The key starts 7 units to the left of the target and 1 above it, so letting go near home cannot
// count as a hit. It is kept off the origin because a start from there has its own test further
// down.
constexpr Vec3 kHome{-3, 0, 0};
constexpr Vec3 kTarget{4, -1, 0};
// It lies 4.24 units from home and 5.66 from the target, against a drop limit of 1 unit, so a
// release here is a plain miss.
constexpr Vec3 kAside{0, 3, 0};  // far from both
// Long enough for the smoothing to settle on the finger.
constexpr int kHold = 45;

// What Build varies between fixtures. The scene is made inside the DragTest constructor, so a
// derived fixture has to pass these up to it: when its own body runs, the creation hooks have
// already run.
struct Options {
  bool otherLayer = false;
  std::string dragLayer;
  bool inactiveAfterDrop = true;
  bool withHelper = false;
};

// Turns on the separate look while dragged. An empty layer name is a case of its own: the order
// still changes but the layer stays.
Options Layered(std::string dragLayer) {
  Options o;
  o.otherLayer = true;
  o.dragLayer = std::move(dragLayer);
  return o;
}

Options WithHelper() {
  Options o;
  o.withHelper = true;
  return o;
}

// Makes the hidden target and the draggable key as root objects, which is what lets the fixture
// find the key and the target by name. The target is made first because the drag component refers
// to it.
void Build(platform::Scene& s, const Options& o) {
  GameObject& target = GameObject::Create("Target", s);
  target.transform().position(kTarget);
  // The turn tells the two endings apart: a placed key must finish at z 30, a missed one back at
  // 0.
  target.transform().localEulerAngles({0, 0, 30});
  target.SetActive(false);

  GameObject& key = GameObject::Create("Key", s);
  key.transform().position(kHome);
  auto& picture =
      key.AddComponent<platform::SpriteRenderer>(platform::Sprite::Make("key", 120, 80));
  // Layer and order at rest, which have to come back after a miss. The aim sits one order below
  // the picture: 4 here, or 19 when the drag order of 20 is in use.
  picture.sortingLayerName("Interactive");
  picture.sortingOrder(5);
  key.AddComponent<platform::BoxCollider2D>(platform::Vec2{1.4f, 1.4f});
  auto& drag = key.AddComponent<SimpleDragController>();
  drag._targetObject = target;
  drag._otherSortingLayer = o.otherLayer;
  drag._onDragSortingLayer = o.dragLayer;
  drag._onDragOrderLayer = 20;
  drag._restoreOtherSortingLayer = true;
  drag._inactiveAfterDrop = o.inactiveAfterDrop;
  drag._aimSprite = platform::Sprite::Make("aim", 100, 100);
  if (o.withHelper) {
    auto& helper = key.AddComponent<Game::SimpleDragHelper>();
    GameObject& tip = GameObject::Create("Tip", s);
    tip.SetActive(false);
    helper._tipObject = tip;
  }
}

// Holds the running scene and writes the controller's events into one log, so a test can compare
// their exact order and notice events that should not have been raised.
class DragTest : public ::testing::Test {
 protected:
  // The options are copied into the builder, which the world stores as a function. The scene is
  // complete when w is constructed, so the lookups after it can bind their references.
  explicit DragTest(Options o = {})
      : w([o](platform::Scene& s) { Build(s, o); }),
        drag(w.Get<SimpleDragController>("Key")),
        key(w.Find("Key")),
        target(w.Find("Target")) {
    drag.DragStart.Add([this] { log.push_back("DragStart"); });
    drag.StartDrag.Add([this] { log.push_back("StartDrag"); });
    // The suffix records whether a tween already runs on the key at the moment the event is
    // raised. That is how the tests prove that the flight starts before the listeners are told.
    drag.EndDrag.Add([this] {
      log.push_back(platform::Tweens::IsTweening(&key.transform()) ? "EndDrag(flying)" : "EndDrag");
    });
    drag.DragComplete.Add([this] { log.push_back("DragComplete"); });
    drag.DragEnd.Add([this](bool ok) { log.push_back(ok ? "DragEnd(true)" : "DragEnd(false)"); });
    drag.DragSuccessComplete.Add([this] { log.push_back("DragSuccessComplete"); });
    drag.ToTargetMoved.Add([this] { log.push_back("ToTargetMoved"); });
    drag.PositionRestored.Add([this] { log.push_back("PositionRestored"); });
  }

  Vec3 KeyAt() const { return key.transform().position(); }

  // Must stay the first member: members are initialised in the order of declaration, and the three
  // references below are looked up in this world.
  InteractionWorld w;
  SimpleDragController& drag;
  GameObject& key;
  GameObject& target;
  std::vector<std::string> log;
};

// The release is handled in the single frame that Up steps, so the four events after DragStart
// must all be there at once. ToTargetMoved is the exception: it waits for the flight, which is
// over within 0.7 s.
TEST_F(DragTest, ADropOnTheTargetFliesOntoItWithTheEventsInOrder) {
  w.Down(kHome);
  EXPECT_TRUE(target.activeSelf());  // shown while dragging
  EXPECT_TRUE(drag._aimSpriteRenderer->enabled());
  w.MoveTo(kTarget, 20);
  w.Step(kHold);
  // The key follows the finger with smoothing, so it only comes close to the target while held;
  // the exact position is checked after the flight.
  EXPECT_LT(platform::Vec2::Distance(KeyAt().xy(), kTarget.xy()), 0.05f);
  EXPECT_EQ(log, (std::vector<std::string>{"StartDrag", "DragStart"}));
  w.Up();
  EXPECT_EQ(log,
            (std::vector<std::string>{"StartDrag", "DragStart", "EndDrag(flying)", "DragComplete",
                                      "DragEnd(true)", "DragSuccessComplete"}));
  EXPECT_FALSE(drag.IsActive);  // already, while flying
  w.StepSeconds(0.7f);
  EXPECT_EQ(log.back(), "ToTargetMoved");
  EXPECT_TRUE(Vec3::Approximately(KeyAt(), kTarget));
  EXPECT_NEAR(key.transform().localEulerAngles().z, 30, 1e-2);
  EXPECT_FALSE(target.activeSelf());
  // Being placed does not move the home: it is still the spot where the drag began.
  EXPECT_EQ(drag.DefaultPosition(), kHome);
  EXPECT_TRUE(drag.DragComplete.Empty());  // once only
}

TEST_F(DragTest, AMissFliesHomeAndHidesTheTarget) {
  w.Drag(kHome, kAside, 10, kHold);
  // The flight home has begun before anyone hears of the drop.
  EXPECT_EQ(log, (std::vector<std::string>{"StartDrag", "DragStart", "EndDrag(flying)",
                                           "DragEnd(false)"}));
  EXPECT_TRUE(drag.IsActive);
  w.StepSeconds(0.7f);
  EXPECT_EQ(log.back(), "PositionRestored");
  EXPECT_TRUE(Vec3::Approximately(KeyAt(), kHome));
  EXPECT_NEAR(key.transform().localEulerAngles().z, 0, 1e-2);  // turned back
  EXPECT_FALSE(target.activeSelf());

  // Any number of attempts.
  log.clear();
  w.Drag(kHome, kTarget, 20, kHold);
  // Entries 0 to 2 are StartDrag, DragStart and the end of the drag, so index 3 is the first one
  // that tells a hit from a miss.
  EXPECT_EQ(log[3], "DragComplete");
}

// The offset is in world units along x, measured from the target's position.
struct DistanceCase {
  float offset;
  bool success;
};
// "Offset1_01Fails": readable in test names and failures.
std::string Name(const DistanceCase& c) {
  // gtest accepts only letters, digits and underscores in these names. For 1.01 to_string gives
  // "1.010000", which is cut to "1.01" and then becomes "1_01"; 0 goes from "0.000000" over "0."
  // to "0".
  std::string n = std::to_string(std::abs(c.offset));
  n.erase(n.find_last_not_of('0') + 1);
  if (n.back() == '.') n.pop_back();
  for (char& ch : n)
    if (ch == '.') ch = '_';
  return std::string("Offset") + (c.offset < 0 ? "Minus" : "") + n +
         (c.success ? "Lands" : "Fails");
}
void PrintTo(const DistanceCase& c, std::ostream* os) {
  *os << Name(c);
}

// DragTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DropDistanceTest : public DragTest, public ::testing::WithParamInterface<DistanceCase> {};

// Only x and y count; exactly the limit still drops.
TEST_P(DropDistanceTest, TheLimitIsInclusive) {
  // Calls the handlers directly, with no finger and no frame in between. Smoothing would blur the
  // distance, and the limit of exactly 1 could not be tested.
  drag.OnDragStart();
  // The 5 units of depth would fail the cases that should land if z were part of the distance.
  key.transform().position(kTarget + Vec3{GetParam().offset, 0, 5});
  drag.OnDragEnd();
  EXPECT_EQ(log.back(), GetParam().success ? "DragSuccessComplete" : "DragEnd(false)");
}

INSTANTIATE_TEST_SUITE_P(Limits, DropDistanceTest,
                         ::testing::Values(DistanceCase{0, true}, DistanceCase{1, true},
                                           DistanceCase{1.01f, false}, DistanceCase{-3, false}),
                         [](const auto& info) { return Name(info.param); });

// A start at the origin does not fix the home for good. The first drag returns to (0, 0, 0), but
// after the scene has moved the key to (2, 2, 0) the next start must take that as home.
TEST_F(DragTest, AnObjectAtTheOriginCapturesItsHomeAtEveryStart) {
  key.transform().position({0, 0, 0});
  drag.OnDragStart();
  key.transform().position({1, 1, 0});
  // Ends the drag as a failure whatever the position, so the key flies home without a release.
  drag.ForseDragEnd(false);
  w.StepSeconds(0.7f);
  EXPECT_TRUE(Vec3::Approximately(KeyAt(), {0, 0, 0}));
  key.transform().position({2, 2, 0});  // moved by the scene meanwhile
  w.Step();
  drag.OnDragStart();
  EXPECT_EQ(drag.DefaultPosition(), Vec3(2, 2, 0));
}

// In this mode the tap alone does the placing. StartDrag and DragStart are not raised, and the log
// begins with the end of the drag, the flight already under way.
TEST_F(DragTest, GameModeTwoPlacesTheObjectWithATap) {
  Kelto::AnalyticsManager::game_mode = 2;
  w.TapWorld(kHome);
  EXPECT_EQ(log, (std::vector<std::string>{"EndDrag(flying)", "DragComplete", "DragEnd(true)",
                                           "DragSuccessComplete"}));
  w.StepSeconds(0.7f);
  EXPECT_TRUE(Vec3::Approximately(KeyAt(), kTarget));
  EXPECT_EQ(log.back(), "ToTargetMoved");
}

// Two ways in are tried, a tap through the input and then the handler itself, so the result does
// not depend on touch routing alone.
TEST_F(DragTest, GameModeTwoIgnoresAnInactiveObject) {
  Kelto::AnalyticsManager::game_mode = 2;
  drag.SetActive(false);
  w.TapWorld(kHome);
  drag.OnDragStart();  // even if a touch got through
  w.StepSeconds(0.7f);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(Vec3::Approximately(KeyAt(), kHome));
}

// The whole gesture, lift included, falls within the pause. The same gesture after the resume must
// work, which shows that the refusal leaves nothing behind.
TEST_F(DragTest, WhilePausedItCannotBeDragged) {
  Kelto::PauseManager::SetPause(true);
  w.Drag(kHome, kTarget, 10, 5);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(Vec3::Approximately(KeyAt(), kHome));
  Kelto::PauseManager::SetPause(false);
  w.Drag(kHome, kTarget, 20, kHold);
  EXPECT_EQ(log.back(), "DragSuccessComplete");
}

// The finger goes on to the target and lifts there during the pause, which would otherwise be a
// hit. The key must stay where the pause caught it and fly home only after the resume.
TEST_F(DragTest, APauseDuringADragStopsItAndTheResumeSendsItHome) {
  w.Down(kHome);
  w.MoveTo(kAside, 10);
  w.Step(kHold);
  Kelto::PauseManager::SetPause(true);
  EXPECT_FALSE(drag.IsActive);
  EXPECT_FALSE(drag._collider->enabled());
  const Vec3 held = KeyAt();
  w.MoveTo(kTarget, 10);
  w.Step(kHold);
  w.Up();
  EXPECT_TRUE(Vec3::Approximately(KeyAt(), held));
  // Neither the pause nor the lift raises EndDrag or DragEnd, so a listener that waits for them
  // hears nothing up to this point.
  EXPECT_EQ(log, (std::vector<std::string>{"StartDrag", "DragStart"}));

  Kelto::PauseManager::SetPause(false);
  EXPECT_TRUE(drag.IsActive);
  EXPECT_TRUE(drag._collider->enabled());
  w.StepSeconds(0.7f);
  EXPECT_TRUE(Vec3::Approximately(KeyAt(), kHome));
}

// The resume turns an interrupted draggable on again, as the test above shows. One that was
// already placed must be left out of that, or it could be dragged off its target.
TEST_F(DragTest, APlacedObjectStaysPlacedAcrossAPause) {
  Kelto::AnalyticsManager::game_mode = 2;
  w.TapWorld(kHome);
  w.StepSeconds(0.7f);
  Kelto::PauseManager::SetPause(true);
  Kelto::PauseManager::SetPause(false);
  w.StepSeconds(0.7f);
  EXPECT_TRUE(Vec3::Approximately(KeyAt(), kTarget));
  EXPECT_FALSE(drag.IsActive);
}

// This path skips the drag itself: StartDrag, EndDrag, DragEnd and DragSuccessComplete stay
// silent. Code that has to react to the helper's placing as well must listen to DragComplete or
// ToTargetMoved.
TEST_F(DragTest, ActingForThePlayerCompletesWithoutDropEvents) {
  drag.DoInstadePlayer();
  EXPECT_EQ(log, (std::vector<std::string>{"DragComplete"}));
  w.StepSeconds(0.7f);
  EXPECT_EQ(log, (std::vector<std::string>{"DragComplete", "ToTargetMoved"}));
  EXPECT_TRUE(Vec3::Approximately(KeyAt(), kTarget));
  EXPECT_FALSE(drag.IsActive);
}

TEST_F(DragTest, AHeldDragReportsActivityAtItsFirstFrameAndEveryTwoSeconds) {
  int reports = 0;
  // The event is static and the listener refers to a local counter, so it has to be cleared before
  // the test returns.
  Game::PlayerActivity::OnActivity.Add([&] { ++reports; });
  w.Down(kHome);
  w.MoveTo(kAside, 5);
  EXPECT_EQ(reports, 1);
  w.StepSeconds(4.5f);
  w.Up();
  // One report at the start, then one after 2 s and one after 4 s. The hold of 4.5 s plus a few
  // frames of moving ends before the next would be due at 6 s.
  EXPECT_EQ(reports, 3);
  Game::PlayerActivity::OnActivity.Clear();
}

// The controller makes this object itself when the scene starts. As a child of the target it is
// hidden along with it, and its renderer stays off until a drag begins.
TEST_F(DragTest, TheAimLiesUnderTheDraggedPictureInsideTheTarget) {
  platform::SpriteRenderer& aim = *drag._aimSpriteRenderer;
  EXPECT_EQ(aim.gameObject().name(), "Aim");
  EXPECT_EQ(aim.transform().parent(), &target.transform());
  EXPECT_FALSE(aim.enabled());
  EXPECT_EQ(aim.color(), platform::Color(0.9f, 0.9f, 0.9f, 0.6f));
  EXPECT_EQ(aim.sortingLayerName(), "Interactive");
  EXPECT_EQ(aim.sortingOrder(), 4);
  // A 1.2 x 0.8 picture and a full-size target: (1.2 + 0.8) / 10.
  EXPECT_NEAR(aim.transform().localScale().x, 0.2f, 1e-5);
}

// One size case: the picture, the target's x scale, whether the target has children, and the aim's
// expected x scale.
struct AimCase {
  float pictureW, pictureH;  // pixels at 100 per unit
  float targetScaleX;
  bool targetHasChild;
  float scale;
};
// "Picture120x80OnTargetScale0_5": readable in test names and failures.
std::string Name(const AimCase& c) {
  // Shortened as in the name above, with the sign turned into a letter as well: -0.5 becomes
  // "m0_5".
  std::string scale = std::to_string(c.targetScaleX);
  scale.erase(scale.find_last_not_of('0') + 1);
  if (scale.back() == '.') scale.pop_back();
  for (char& ch : scale) {
    if (ch == '.') ch = '_';
    if (ch == '-') ch = 'm';
  }
  return "Picture" + std::to_string(static_cast<int>(c.pictureW)) + "x" +
         std::to_string(static_cast<int>(c.pictureH)) + "OnTargetScale" + scale +
         (c.targetHasChild ? "WithChild" : "");
}
void PrintTo(const AimCase& c, std::ostream* os) {
  *os << Name(c);
}

class AimSizeTest : public DragTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(AimSizeTest, SizedFromThePictureAndTheTargetsScale) {
  const AimCase c = GetParam();
  // The aim made with the scene was sized for the 120 x 80 picture. With the pointer cleared,
  // SetAimSrite has to provide a renderer again, sized from the values set below; they must
  // therefore be in place before the call.
  drag._aimSpriteRenderer = nullptr;
  drag._movableSpriteRenderer->sprite(platform::Sprite::Make("p", c.pictureW, c.pictureH));
  target.transform().localScale({c.targetScaleX, 1, 1});
  GameObject* last = nullptr;
  if (c.targetHasChild) {
    // Two children, so that a parent chosen as the first child would be caught: the aim belongs
    // under the last one.
    GameObject::Create("Lock", &target.transform());
    last = &GameObject::Create("Keyhole", &target.transform());
  }
  drag.SetAimSrite(platform::Sprite::Make("aim", 50, 50));
  platform::Transform& aim = drag._aimSpriteRenderer->transform();
  EXPECT_NEAR(aim.localScale().x, c.scale, 1e-5);
  EXPECT_TRUE(Vec3::Approximately(aim.localPosition(), {0, 0, 0}));
  if (last) {
    EXPECT_EQ(aim.parent(), &last->transform());
  }
}

// The expected scales are (width + height) / 10 in units, plus what the target's x scale without
// its sign lacks to 1, and at least 0.2. So 120 x 80 at 0.5 gives 0.2 + 0.5 = 0.7, 50 x 50 at 1
// gives 0.1 raised to 0.2, and 50 x 50 at -0.5 gives 0.1 + 0.5 = 0.6.
INSTANTIATE_TEST_SUITE_P(Sizes, AimSizeTest,
                         ::testing::Values(AimCase{120, 80, 0.5f, false, 0.7f},
                                           AimCase{50, 50, 1, false, 0.2f},
                                           AimCase{300, 300, 1, true, 0.6f},
                                           AimCase{50, 50, -0.5f, false, 0.6f}),
                         [](const auto& info) { return Name(info.param); });

class DragLooksTest : public DragTest {
 protected:
  DragLooksTest() : DragTest(Layered("")) {}
};

// No drag layer given: the picture keeps its layer; only the order changes.
TEST_F(DragLooksTest, WithoutADragLayerOnlyTheOrderChanges) {
  auto& picture = *drag._movableSpriteRenderer;
  // The aim takes its order from the drag order, 20 - 1, before any drag has begun.
  EXPECT_EQ(drag._aimSpriteRenderer->sortingOrder(), 19);
  w.Down(kHome);
  EXPECT_EQ(picture.sortingLayerName(), "Interactive");
  EXPECT_EQ(picture.sortingOrder(), 20);
  w.MoveTo(kAside, 5);
  w.Up();
  EXPECT_EQ(picture.sortingOrder(), 5);
}

class DragFlipTest : public DragTest {
 protected:
  // The layer has to go through Build, while the flip fields can be set on the live controller
  // because they take effect when a drag starts.
  DragFlipTest() : DragTest(Layered("Foreground")) {
    drag._flipSprite = true;
    drag._flipX = true;
    drag._keepFlipSpriteAfterDrop = true;
  }
};

TEST_F(DragFlipTest, FlippedAndOnTheDragLayerWhileDraggedKeptAfterADrop) {
  auto& picture = *drag._movableSpriteRenderer;
  w.Down(kHome);
  EXPECT_TRUE(picture.flipX());
  EXPECT_EQ(picture.sortingLayerName(), "Foreground");
  w.MoveTo(kAside, 5);
  w.Up();
  EXPECT_FALSE(picture.flipX());  // a miss restores the flip
  EXPECT_EQ(picture.sortingLayerName(), "Interactive");
  // The next drag presses at kHome, so the key has to be back there for the finger to hit it.
  w.StepSeconds(0.7f);  // home again
  w.Drag(kHome, kTarget, 20, kHold);
  ASSERT_EQ(log.back(), "DragSuccessComplete");
  EXPECT_TRUE(picture.flipX());
  w.StepSeconds(0.7f);
  EXPECT_TRUE(picture.flipX());
}

class DragHelperTest : public DragTest {
 protected:
  // The base constructor has finished the scene by now, so the helper can be looked up.
  DragHelperTest() : DragTest(WithHelper()), helper(w.Get<Game::SimpleDragHelper>("Key")) {}
  Game::SimpleDragHelper& helper;
};

// The lone DragComplete in the log shows that the helper places the key by acting for the player
// and not by a simulated drag. The 14 s must cover the three tips and the action after them.
TEST_F(DragHelperTest, NobodyPlaysTheHelperTipsThenPlacesTheObject) {
  EXPECT_EQ(helper.DragController().get(), &drag);
  helper.SetHelperActive(true);
  EXPECT_TRUE(helper.CanActive());
  int tips = 0;
  helper.ShowTip.Add([&] { ++tips; });
  ASSERT_TRUE(w.StepUntil([&] { return !drag.IsActive; }, 14));
  EXPECT_EQ(tips, 3);
  EXPECT_EQ(log, (std::vector<std::string>{"DragComplete"}));
  EXPECT_FALSE(helper.IsActive);
  w.StepSeconds(0.7f);
  EXPECT_TRUE(Vec3::Approximately(KeyAt(), kTarget));
}

// TimeOut must stay silent through the whole gesture, and the drop itself must switch the helper
// off without a call from the test.
TEST_F(DragHelperTest, APlayerWhoDragsKeepsTheTipsAwayAndADropStopsTheHelper) {
  helper.SetHelperActive(true);
  int timeouts = 0;
  helper.TimeOut.Add([&] { ++timeouts; });
  w.Down(kHome);
  w.MoveTo(kAside, 10);
  w.StepSeconds(5);  // longer than a delay, but every hold frame restarts it
  w.MoveTo(kTarget, 20);
  w.Step(kHold);
  w.Up();
  EXPECT_EQ(timeouts, 0);
  EXPECT_FALSE(helper.IsActive);
}

}  // namespace

namespace {

// The scale punch when a drag starts, and the thought bubble that drops the
// picture of a placed draggable.
class DragPunchTest : public DragTest {};

TEST_F(DragPunchTest, ADragStartPunchesTheScaleOnceAndItSettlesBack) {
  drag._useSacleEffect = true;
  w.Down(kHome);
  // A third of the scale, one swing out and back in 0.3 s, no overshoot.
  float peak = 0, low = 2;
  // Sampled once a frame, so the true peak of 1 + 1/3 may fall between two samples; the tolerance
  // of 0.02 allows for that. The start values 0 and 2 lie outside the expected range, so the first
  // sample replaces both.
  for (int i = 0; i < 30; ++i) {
    w.Step();
    peak = std::max(peak, key.transform().localScale().x);
    low = std::min(low, key.transform().localScale().x);
  }
  EXPECT_NEAR(peak, 4 / 3.0f, 0.02f);
  EXPECT_GE(low, 1 - 1e-5f);
  EXPECT_TRUE(Vec3::Approximately(key.transform().localScale(), {1, 1, 1}));
  w.Up();
}

TEST_F(DragPunchTest, APlacedDraggableLeavesTheThoughtBubble) {
  platform::GameObject* picture = nullptr;
  // The bubble's picture is also called "Key", but it is a child and the fixture's lookup sees
  // only root objects. The hint object and the drag object are paired by their place in the two
  // lists.
  GameObject::Instantiate("Bubble", nullptr, [&](GameObject& root) {
    auto& hint = root.AddComponent<Game::Game3CloudHint>();
    picture = &GameObject::Create("Key", &root.transform());
    hint._hintObjects = {*picture};
    hint._dragObjects = {Game::Game3CloudHint::DragObject::Of(drag)};
  });
  drag._inactiveAfterDrop = false;  // keeps the bubble's listener for the test
  w.Drag(kHome, kTarget, 20, kHold);
  EXPECT_EQ(log.back(), "DragSuccessComplete");
  EXPECT_FALSE(picture->activeSelf());
}

}  // namespace
