// Game 3, tidying the hall: the real scene played through screen input.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "content/kit/props/door.h"
#include "game/minigames/framework/a_game_manager.h"
#include "game/minigames/framework/cloud_hint.h"
#include "game/minigames/games/game3/game3_manager.h"
#include "game/minigames/interaction/drag_n_drop_3s.h"
#include "game/minigames/interaction/open_thing_by_touch.h"
#include "game/minigames/interaction/simple_drag_controller.h"
#include "game/minigames/interaction/simple_drag_helper.h"
#include "game/progress/game_progress.h"
#include "platform/loop/time.h"
#include "platform/render/sprite_renderer.h"
#include "tests/game/minigames/games/game_scene_world.h"

namespace testing_support {
namespace {

using Game::AGameManager;
using Game::Scenes;

constexpr int kThingCount = 4;
// Each thing and its place, in the order the hints go through them.
constexpr std::array<const char*, kThingCount> kThings = {"Props/Boots", "Props/Ball", "Props/Hat",
                                                          "Props/ToyBox"};
constexpr std::array<const char*, kThingCount> kSpots = {
    "Props/ShoeRack/Spot", "Props/ToyBasket/Spot", "Props/CoatHook/Spot", "Props/Shelf/Spot"};
constexpr std::array<const char*, kThingCount> kIcons = {
    "Props/CloudBubble/Content/Boots", "Props/CloudBubble/Content/Ball",
    "Props/CloudBubble/Content/Hat", "Props/CloudBubble/Content/ToyBox"};
constexpr const char* kBubble = "Props/CloudBubble";
constexpr const char* kDoorLeaf = "Props/Door/Leaf";
constexpr const char* kIntroLine = "brm-54";
constexpr const char* kDadeduHooray = "ji-4";
constexpr const char* kDadeduGoGo = "ji-5";

// The intro starts 1.2 s after the scene's first frame (which comes before it
// has settled) and the things become draggable when its line has ended; a
// second more of margin.
constexpr float kUntilDraggable = AGameManager::delay_long + GameSceneWorld::kLineSeconds + 1;
// Half a frame and a little: how far a scripted moment may be checked off.
constexpr float kSlack = 0.05f;
// A thing's flight onto its place or home, and a little.
constexpr float kFlight = Game::DragNDrop3S::tween_speed + 0.1f;

// The script after the last drop: the door 1.2 s later, the end a third of
// its 0.6 s turn after that, Brumo's joy line and 0.4 s, then half of his
// walk into the doorway (he stands 10 units from it and walks 0.5 s a unit);
// then the fade to the map (0.5 s out, 0.5 s in) and a second for loading
// and settling.
constexpr float kWalkSeconds = 10 * 0.5f;
constexpr float kAfterLastDrop =
    AGameManager::delay_long + content::kit::props::kDoorTurnSeconds / 3 +
    GameSceneWorld::kLineSeconds + AGameManager::delay_short + kWalkSeconds / 2 + 2;
// In game mode 1 an idle child's helper item waits its Delay (3 s) four
// times: three tips, then it places the thing itself; the next thing's item
// starts at that drop.
constexpr float kHelperActs = 4 * 3.0f;

// The object at `path`; fails the test when it is missing.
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

bool SpotShown(int i) {
  return Active(kSpots[i]);
}

bool AimShown(int i) {
  platform::GameObject* aim = GameSceneWorld::Find(std::string(kSpots[i]) + "/Aim");
  auto* r = aim ? aim->GetComponent<platform::SpriteRenderer>() : nullptr;
  return r && r->enabled();
}

// Dropped for good: no longer draggable (its collider stays, deaf).
bool Placed(int i) {
  platform::GameObject* thing = ObjectAt(kThings[i]);
  auto* drag = thing ? thing->GetComponent<Game::SimpleDragController>() : nullptr;
  return drag && !drag->IsActive;
}

Game::AHelperItem* HelperOf(int i) {
  platform::GameObject* thing = ObjectAt(kThings[i]);
  return thing ? thing->GetComponent<Game::SimpleDragHelper>() : nullptr;
}

Game::AHelperItem* CurrentHelper() {
  platform::GameObject* o = ObjectAt("Manager");
  auto* manager = o ? o->GetComponent<Game::Game3::Game3Manager>() : nullptr;
  if (!manager || !manager->GameHelper()) return nullptr;
  return manager->GameHelper()->currentHelper.get();
}

float Distance2D(platform::Vec3 a, platform::Vec3 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

void PlayGame3ByInput(GameSceneWorld& w) {
  for (int i = 0; i < kThingCount; ++i) {
    ASSERT_TRUE(w.WaitUntilTouchable(kThings[i], kUntilDraggable)) << kThings[i];
    w.DragObject(kThings[i], kSpots[i]);
  }
}

namespace {

TEST(Game3Test, PlayedByDragsReachesTheMapWithTheLevelSaved) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game3));
  PlayGame3ByInput(w);
  EXPECT_TRUE(w.WaitForMap(kAfterLastDrop));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game3));
  ASSERT_FALSE(w.spoken().empty());
  EXPECT_EQ(w.spoken().front(), kIntroLine);
}

// Nobody touches anything: every thing is placed by its helper item, one
// after the other, and the level still ends.
TEST(Game3Test, WithoutInputTheHelpersTidyTheHallWithinTheComputedBound) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game3));
  // The four items act one after the other (48 s in all), so the level
  // cannot be over before; after the last one it ends as after a last drop.
  // Bound: 3.2 + 48 + 7.3 = 58.5 s from the settled scene.
  constexpr float kHelpersDone = kThingCount * kHelperActs;
  EXPECT_FALSE(w.WaitForMap(kHelpersDone));
  EXPECT_TRUE(w.WaitForMap(kUntilDraggable + kAfterLastDrop));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game3));
  const auto& spoken = w.spoken();
  ASSERT_FALSE(spoken.empty());
  EXPECT_EQ(spoken.front(), kIntroLine);
  EXPECT_NE(std::find(spoken.begin(), spoken.end(), kDadeduHooray), spoken.end());
  EXPECT_NE(std::find(spoken.begin(), spoken.end(), kDadeduGoGo), spoken.end());
}

// The toddler mode: a tap puts a thing in its place at once.
TEST(Game3Test, InGameMode2ATapPlacesEachThing) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game3, 2));
  for (int i = 0; i < kThingCount; ++i) {
    ASSERT_TRUE(w.WaitUntilTouchable(kThings[i], kUntilDraggable)) << kThings[i];
    w.TapObject(kThings[i]);
    EXPECT_TRUE(Placed(i)) << kThings[i];
  }
  // At rest in their places the things lie under the family again, the
  // ball inside the basket's front.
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
  EXPECT_TRUE(w.WaitForMap(kAfterLastDrop));
  EXPECT_TRUE(Game::GameProgress::IsCompleted(Scenes::Game3));
}

// Whatever the order, only the last drop ends the tidying: the bubble goes
// and the door opens 1.2 s later. Each drop hides that thing's picture and
// hands the hints to the first thing still lying about.
TEST(Game3Test, TheLastPlacementHidesTheBubbleAndOpensTheDoorLaterInAnyOrder) {
  struct Order {
    const char* name;
    std::array<int, kThingCount> things;
  };
  const Order orders[] = {
      {"as listed", {0, 1, 2, 3}},
      {"reversed", {3, 2, 1, 0}},
      {"mixed", {2, 0, 3, 1}},
  };
  for (const Order& order : orders) {
    SCOPED_TRACE(order.name);
    GameSceneWorld w;
    ASSERT_TRUE(w.StartLevel(Scenes::Game3));
    ASSERT_TRUE(w.WaitUntilTouchable(kThings[0], kUntilDraggable));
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
      EXPECT_FALSE(DoorOpen());
    }
    w.StepSeconds(AGameManager::delay_long - kSlack);
    EXPECT_EQ(BubbleScale(), 0);
    EXPECT_FALSE(DoorOpen());
    w.StepSeconds(2 * kSlack);
    EXPECT_TRUE(DoorOpen());
  }
}

// 2.8 s after the intro line the places are shown to a child who has not
// placed anything yet; one who has is left alone.
TEST(Game3Test, ThePlacesAreShownOnlyWhenNothingWasPlacedWithinTheFirstSeconds) {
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
    ASSERT_TRUE(w.StartLevel(Scenes::Game3));
    // The things become draggable the frame the intro line has ended.
    ASSERT_TRUE(w.WaitUntilTouchable(kThings[0], kUntilDraggable));
    const float lineEnded = platform::Time::time();
    if (c.placeOne) {
      w.DragObject(kThings[0], kSpots[0]);
      ASSERT_TRUE(Placed(0));
    }
    const int first = c.placeOne ? 1 : 0;
    w.StepSeconds(lineEnded + AGameManager::delay_doublelong - kSlack - platform::Time::time());
    for (int i = first; i < kThingCount; ++i) EXPECT_FALSE(SpotShown(i)) << kSpots[i];
    w.StepSeconds(2 * kSlack);
    for (int i = first; i < kThingCount; ++i) {
      EXPECT_EQ(SpotShown(i), c.shown) << kSpots[i];
      EXPECT_EQ(AimShown(i), c.shown) << kSpots[i];
    }
  }
}

// A thing let go at another thing's place flies home and can be dragged
// again; at its own place it stays.
TEST(Game3Test, AThingDroppedAtAnotherPlaceFliesHome) {
  GameSceneWorld w;
  ASSERT_TRUE(w.StartLevel(Scenes::Game3));
  ASSERT_TRUE(w.WaitUntilTouchable(kThings[0], kUntilDraggable));
  const platform::Vec3 home = GameSceneWorld::PositionOf(kThings[0]);
  w.DragObject(kThings[0], kSpots[1]);
  w.StepSeconds(kFlight);
  EXPECT_LT(Distance2D(GameSceneWorld::PositionOf(kThings[0]), home), kSlack);
  EXPECT_FALSE(Placed(0));
  EXPECT_TRUE(GameSceneWorld::Touchable(kThings[0]));
  EXPECT_TRUE(Active(kIcons[0]));
  EXPECT_FALSE(SpotShown(0));

  w.DragObject(kThings[0], kSpots[0]);
  w.StepSeconds(kFlight);
  EXPECT_TRUE(Placed(0));
  EXPECT_LT(
      Distance2D(GameSceneWorld::PositionOf(kThings[0]), GameSceneWorld::PositionOf(kSpots[0])),
      kSlack);
  EXPECT_FALSE(Active(kIcons[0]));
}

}  // namespace
}  // namespace testing_support
