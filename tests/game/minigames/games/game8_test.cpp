// Game 8, the pallet in front of the door: the real scene played through
// screen input.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/kit/props/door.h"
#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/games/game8/game8_manager.h"
#include "game/minigames/interaction/drag_n_drop_3s.h"
#include "game/minigames/interaction/open_thing_by_touch.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "game/minigames/interaction/simple_touch_helper.h"
#include "game/progress/game_progress.h"
#include "platform/loop/time.h"
#include "platform/render/sprite_renderer.h"
#include "tests/game/minigames/games/game_scene_world.h"

namespace testing_support {
namespace {

using Game::AGameManager;
using Game::Scenes;

constexpr int kThingCount = 3;
// Each thing and its spot, in the order the hints go through them.
constexpr std::array<const char*, kThingCount> kThings = {"Props/Crate", "Props/Box", "Props/Sack"};
constexpr std::array<const char*, kThingCount> kSpots = {"Props/CrateSpot", "Props/BoxSpot",
                                                         "Props/SackSpot"};
constexpr std::array<const char*, kThingCount> kIcons = {"Props/CloudBubble/Content/Crate",
                                                         "Props/CloudBubble/Content/Box",
                                                         "Props/CloudBubble/Content/Sack"};
constexpr const char* kBubble = "Props/CloudBubble";
constexpr const char* kDoorLeaf = "Props/Door/Leaf";
constexpr const char* kIntroLine = "brm-34";  // the things are by the door
constexpr const char* kTheWayIsClear = "brm-64";
constexpr const char* kDadeduHooray = "ji-4";

// The intro starts 1.2 s after the scene's first frame (which comes before it
// has settled) and the things become draggable when its line has ended; a
// second more of margin.
constexpr float kUntilDraggable = AGameManager::delay_long + GameSceneWorld::kLineSeconds + 1;
// Half a frame and a little: how far a scripted moment may be checked off.
constexpr float kSlack = 0.05f;
// A thing's flight onto its spot or home, and a little.
constexpr float kFlight = Game::DragNDrop3S::tween_speed + 0.1f;
// The bubble shrinks away in 0.3 s.
constexpr float kBubbleGone = 0.3f + kSlack;

// The script after the door opens: the joy line and 1.2 s, the walk's first
// 0.8 s, then the fade to the map (0.5 s out, 0.5 s in) and a second for
// loading and settling.
constexpr float kAfterDoorOpens =
    GameSceneWorld::kLineSeconds + AGameManager::delay_long + AGameManager::delay_middle + 2;
// In game mode 1 an idle child's helper item waits its Delay (3 s) four
// times: three tips, then it acts itself; the next item starts at that act.
constexpr float kHelperActs = 4 * 3.0f;

platform::GameObject* ObjectAt(const std::string& path) {
  platform::GameObject* o = GameSceneWorld::Find(path);
  EXPECT_NE(o, nullptr) << path;
  return o;
}

bool Active(const std::string& path) {
  platform::GameObject* o = ObjectAt(path);
  return o && o->activeSelf();
}

bool DoorOpen() {
  platform::GameObject* leaf = ObjectAt(kDoorLeaf);
  auto* door = leaf ? leaf->GetComponent<Game::OpenThingByTouch>() : nullptr;
  return door && door->IsOpen();
}

float BubbleScale() {
  platform::GameObject* bubble = ObjectAt(kBubble);
  return bubble ? bubble->transform().localScale().x : -1;
}

bool AimShown(int i) {
  platform::GameObject* aim = GameSceneWorld::Find(std::string(kSpots[i]) + "/Aim");
  auto* r = aim ? aim->GetComponent<platform::SpriteRenderer>() : nullptr;
  return r && r->enabled();
}

// Dropped for good: no longer draggable.
bool Placed(int i) {
  platform::GameObject* thing = ObjectAt(kThings[i]);
  auto* drag = thing ? thing->GetComponent<Game::SimpleDragController>() : nullptr;
  return drag && !drag->IsActive;
}

Game::AHelperItem* HelperOf(int i) {
  platform::GameObject* thing = ObjectAt(kThings[i]);
  return thing ? thing->GetComponent<Game::SimpleDragHelper>() : nullptr;
}

Game::AHelperItem* DoorHelper() {
  platform::GameObject* leaf = ObjectAt(kDoorLeaf);
  return leaf ? leaf->GetComponent<Game::SimpleTouchHelper>() : nullptr;
}

Game::AHelperItem* CurrentHelper() {
  platform::GameObject* o = ObjectAt("Manager");
  auto* manager = o ? o->GetComponent<Game::Game8::Game8Manager>() : nullptr;
  if (!manager || !manager->GameHelper()) return nullptr;
  return manager->GameHelper()->currentHelper.get();
}

float Distance2D(platform::Vec3 a, platform::Vec3 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

bool Said(const GameSceneWorld& w, const char* line) {
  return std::find(w.spoken().begin(), w.spoken().end(), line) != w.spoken().end();
}

}  // namespace

void PlayGame8ByInput(GameSceneWorld& w) {
  for (int i = 0; i < kThingCount; ++i) {
    ASSERT_TRUE(w.WaitUntilTouchable(kThings[i], kUntilDraggable)) << kThings[i];
    w.DragObject(kThings[i], kSpots[i]);
  }
  // The door becomes tappable the moment the last thing is dropped.
  ASSERT_TRUE(w.WaitUntilTouchable(kDoorLeaf, 1));
  w.TapObject(kDoorLeaf);
}

namespace {

TEST(Game8Test, PlayedByInputReachesTheMapWithTheLevelSaved) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game8));
  PlayGame8ByInput(w);
  EXPECT_TRUE(DoorOpen());
  EXPECT_FALSE(GameSceneWorld::Touchable(kDoorLeaf));
  EXPECT_TRUE(w.WaitForMap(kAfterDoorOpens));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game8));
  ASSERT_FALSE(w.spoken().empty());
  EXPECT_EQ(w.spoken().front(), kIntroLine);
  EXPECT_TRUE(Said(w, kTheWayIsClear));
  EXPECT_TRUE(Said(w, kDadeduHooray));
}

// Nobody touches anything: the helper items move the things one after the
// other, then the door's item opens the door, and the level still ends.
TEST(Game8Test, WithoutInputTheHelpersClearTheWayAndOpenTheDoorWithinTheComputedBound) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game8));
  // Three things and the door, each item acting 12 s after it started: the
  // level cannot be over in 48 s; after the door's act it ends as after a
  // tap. Bound: 3.2 + 48 + 5 = 56.2 s from the settled scene.
  constexpr float kHelpersDone = (kThingCount + 1) * kHelperActs;
  EXPECT_FALSE(w.WaitForMap(kHelpersDone));
  EXPECT_TRUE(w.WaitForMap(kUntilDraggable + kAfterDoorOpens));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game8));
  EXPECT_EQ(w.spoken().front(), kIntroLine);
  EXPECT_TRUE(Said(w, kTheWayIsClear));
  EXPECT_TRUE(Said(w, kDadeduHooray));
}

// The toddler mode: a tap puts a thing on its spot at once; the door is a
// tap as ever.
TEST(Game8Test, InGameMode2ATapPlacesEachThing) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game8, 2));
  for (int i = 0; i < kThingCount; ++i) {
    ASSERT_TRUE(w.WaitUntilTouchable(kThings[i], kUntilDraggable)) << kThings[i];
    w.TapObject(kThings[i]);
    EXPECT_TRUE(Placed(i)) << kThings[i];
  }
  w.StepSeconds(kFlight);
  for (int i = 0; i < kThingCount; ++i) {
    EXPECT_LT(
        Distance2D(GameSceneWorld::PositionOf(kThings[i]), GameSceneWorld::PositionOf(kSpots[i])),
        kSlack)
        << kThings[i];
    platform::GameObject* thing = ObjectAt(kThings[i]);
    auto* r = thing ? thing->GetComponent<platform::SpriteRenderer>() : nullptr;
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->sortingLayerName(), "Default") << kThings[i];
  }
  ASSERT_TRUE(GameSceneWorld::Touchable(kDoorLeaf));
  w.TapObject(kDoorLeaf);
  EXPECT_TRUE(DoorOpen());
  EXPECT_TRUE(w.WaitForMap(kAfterDoorOpens));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game8));
}

// Whatever the order, only the last drop ends the stage: the bubble goes,
// the door becomes tappable and its item is the one the hints move to. Each
// earlier drop hides that thing's picture and hands the hints to the first
// thing still on the pallet, while the door stays deaf.
TEST(Game8Test, TheLastPlacementEndsTheStageAndHandsTheHintsToTheDoorInAnyOrder) {
  struct Order {
    const char* name;
    std::array<int, kThingCount> things;
  };
  const Order orders[] = {
      {"as listed", {0, 1, 2}},
      {"reversed", {2, 1, 0}},
      {"middle first", {1, 2, 0}},
  };
  for (const Order& order : orders) {
    SCOPED_TRACE(order.name);
    GameSceneWorld w;
    ASSERT_TRUE(w.StartLevel(Scenes::Game8));
    ASSERT_TRUE(w.WaitUntilTouchable(kThings[0], kUntilDraggable));
    EXPECT_EQ(CurrentHelper(), HelperOf(0));
    std::array<bool, kThingCount> placed{};
    for (int k = 0; k < kThingCount; ++k) {
      const int i = order.things[k];
      w.DragObject(kThings[i], kSpots[i]);
      placed[i] = true;
      ASSERT_TRUE(Placed(i)) << kThings[i];
      for (int j = 0; j < kThingCount; ++j) EXPECT_EQ(Active(kIcons[j]), !placed[j]) << kIcons[j];
      if (k == kThingCount - 1) break;
      int next = 0;
      while (placed[next]) ++next;
      EXPECT_EQ(CurrentHelper(), HelperOf(next)) << "after " << kThings[i];
      EXPECT_GT(BubbleScale(), 0);
      EXPECT_FALSE(GameSceneWorld::Touchable(kDoorLeaf));
      // A tap on the blocked door does nothing.
      w.TapObject(kDoorLeaf);
      EXPECT_FALSE(DoorOpen());
    }
    EXPECT_TRUE(GameSceneWorld::Touchable(kDoorLeaf));
    ASSERT_NE(DoorHelper(), nullptr);
    EXPECT_EQ(CurrentHelper(), DoorHelper());
    EXPECT_TRUE(DoorHelper()->IsActive);
    EXPECT_EQ(w.spoken().back(), kTheWayIsClear);
    EXPECT_FALSE(DoorOpen());
    w.StepSeconds(kBubbleGone);
    EXPECT_EQ(BubbleScale(), 0);
  }
}

// 2.8 s after the intro line started the spots are shown to a child who has
// not placed anything yet; one who has is left alone.
TEST(Game8Test, TheSpotsAreShownOnlyWhenNothingWasPlacedWithinTheFirstSeconds) {
  struct Case {
    const char* name;
    bool placeOne;
    bool shown;
  };
  const Case cases[] = {
      {"nothing placed", false, true},
      {"one placed in time", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameSceneWorld w;
    ASSERT_TRUE(w.StartLevel(Scenes::Game8));
    // The things become draggable the frame the intro line has ended; the
    // check was started with the line.
    ASSERT_TRUE(w.WaitUntilTouchable(kThings[0], kUntilDraggable));
    const float checkAt =
        platform::Time::time() - GameSceneWorld::kLineSeconds + AGameManager::delay_doublelong;
    if (c.placeOne) {
      w.DragObject(kThings[0], kSpots[0]);
      ASSERT_TRUE(Placed(0));
    }
    const int first = c.placeOne ? 1 : 0;
    w.StepSeconds(checkAt - kSlack - platform::Time::time());
    for (int i = first; i < kThingCount; ++i) EXPECT_FALSE(Active(kSpots[i])) << kSpots[i];
    w.StepSeconds(2 * kSlack);
    for (int i = first; i < kThingCount; ++i) {
      EXPECT_EQ(Active(kSpots[i]), c.shown) << kSpots[i];
      EXPECT_EQ(AimShown(i), c.shown) << kSpots[i];
    }
  }
}

// A thing let go at another thing's spot flies home to the pallet and can
// be dragged again.
TEST(Game8Test, AThingDroppedAtAnotherSpotFliesHome) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game8));
  ASSERT_TRUE(w.WaitUntilTouchable(kThings[0], kUntilDraggable));
  const platform::Vec3 home = GameSceneWorld::PositionOf(kThings[0]);
  w.DragObject(kThings[0], kSpots[2]);
  w.StepSeconds(kFlight);
  EXPECT_LT(Distance2D(GameSceneWorld::PositionOf(kThings[0]), home), kSlack);
  EXPECT_FALSE(Placed(0));
  EXPECT_TRUE(GameSceneWorld::Touchable(kThings[0]));
  EXPECT_TRUE(Active(kIcons[0]));
}

}  // namespace
}  // namespace testing_support
