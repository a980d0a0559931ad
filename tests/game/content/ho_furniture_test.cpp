/*
 * Builds cupboards, chests and covers from the kit in a simulated world, lays an item in each
 * place and taps at world points to check what the player can see and reach. FurnitureTest owns
 * the world and the level; its helpers lay items, tap, and check touch sizes and picture cover.
 * CoverTest adds a kind and a way of leaving as parameters. The tests run in one order: build the
 * furniture, lay the items, step a frame, tap. Later taps rely on time having been stepped so that
 * doors and covers have finished moving.
 */
#include "content/kit/ho_furniture.h"

#include <gtest/gtest.h>

#include <string>

#include "content/kit/ho_items.h"
#include "game/hidden_objects/hidden_object.h"
#include "game/hidden_objects/ho_level.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/physics2d.h"
#include "tests/game/hidden_objects/furniture_world.h"

namespace {

namespace ho = content::kit::ho;
using Game::HiddenObject;
using Game::HOSize;
using Game::HOSpawn;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

constexpr float kTouchTarget = 1.2f;
constexpr float kDoorSwing = 0.5f;   // a little over the doors' swing
constexpr float kCoverGone = 1.2f;   // a little over the slowest leave
constexpr float kItemCanvas = 1.4f;  // a large item's picture, margins included

// A level root with furniture under it; items are laid the way the level
// lays them (a copy of the item template under the place, the place's
// sorting) before the first frame, so the furniture's Start sees them.
class FurnitureTest : public ::testing::Test {
 protected:
  FurnitureTest() { level = &GameObject::Create("Level").AddComponent<Game::HOLevel>(); }

  platform::Transform& root() { return level->transform(); }

  // The copy is made as a child of the place, then linked both ways the level needs: the place
  // gets the item and is marked busy, and the item takes the place's sorting. Step a frame after
  // the last Lay, before the first tap.
  HiddenObject& Lay(HOSpawn& spawn, HOSize size) {
    const Game::HOTemplate t = content::kit::HOItemTemplate(Game::HOType::Lemon, size);
    GameObject& copy = GameObject::Instantiate(t.name, &spawn.transform(), t.build);
    auto* item = copy.GetComponent<HiddenObject>();
    item->SetSortingLayer(spawn.sortingSettings);
    spawn.hiddenObject = item;
    spawn.isBusy = true;
    return *item;
  }

  // The extra frame lets the game react, so callers can check the result straight after.
  void Tap(Vec3 at) {
    w.TapWorld(at);
    w.Step();
  }

  static Vec3 Centre(const HiddenObject& item) { return item.transform().position(); }

  // Extents are half sizes, hence the doubling: 0.6 gives 1.2, which just passes. The 1e-4
  // forgives float rounding only.
  static void ExpectTouchable(const platform::BoxCollider2D& c, const std::string& what) {
    const Vec3 size = c.bounds().extents * 2;
    EXPECT_GE(size.x + 1e-4f, kTouchTarget) << what;
    EXPECT_GE(size.y + 1e-4f, kTouchTarget) << what;
  }

  // The picture covers a large item's whole canvas around `centre`.
  static void ExpectHides(const platform::SpriteRenderer& r, Vec3 centre, const std::string& what) {
    // Half the canvas is 0.7, so for a centre at x = 1 the picture must span at least 0.3 to 1.7.
    const platform::Bounds b = r.bounds();
    const float half = kItemCanvas / 2;
    EXPECT_LE(b.min().x, centre.x - half) << what;
    EXPECT_GE(b.max().x, centre.x + half) << what;
    EXPECT_LE(b.min().y, centre.y - half) << what;
    EXPECT_GE(b.max().y, centre.y + half) << what;
  }

  // Members are ready before the constructor body runs, so the world already stands when the body
  // creates the level in it.
  testing_support::FurnitureWorld w;
  Game::HOLevel* level = nullptr;
};

// Doors and places are paired by index, so door i must be the one in front of place i.
TEST_F(FurnitureTest, ACupboardDoorHidesItsItemUntilOpenAndThenLeavesItAndItsNeighboursFree) {
  ho::Cupboard cupboard = ho::MakeCupboard(root(), {0, -4}, 2, 1, {HOSize::Large});
  ASSERT_EQ(cupboard.doors.size(), 2u);
  std::vector<HiddenObject*> items;
  for (HOSpawn* place : cupboard.places) items.push_back(&Lay(*place, HOSize::Large));
  w.Step();

  for (size_t i = 0; i < cupboard.doors.size(); ++i) {
    SCOPED_TRACE("door " + std::to_string(i));
    Game::Door& door = *cupboard.doors[i];
    HiddenObject& item = *items[i];
    const Vec3 centre = Centre(item);
    ExpectHides(*door.gameObject().GetComponent<platform::SpriteRenderer>(), centre, "closed door");
    ExpectTouchable(*door.gameObject().GetComponent<platform::BoxCollider2D>(), "door");

    Tap(centre);
    EXPECT_TRUE(door._isOpened);
    EXPECT_FALSE(item.IsFound()) << "the closed door takes the tap";
    // Until the swing is over the leaf may still lie over the item, and the second tap would prove
    // nothing.
    w.StepSeconds(kDoorSwing);

    // The open leaf stands beside its hinge, outside the compartment: taps a
    // little further out reach whatever is there, not the door.
    const float outward = i == 0 ? -1 : 1;
    // The hinge is the door's own position. Door 0 opens to the left, so with its hinge at x = -1
    // the probed point is x = -2.5; door 1 is probed to the right.
    const Vec3 hinge = door.transform().position();
    EXPECT_NE(platform::Physics2D::OverlapPoint({hinge.x + outward * 1.5f, hinge.y}),
              door.gameObject().GetComponent<platform::Collider2D>());

    Tap(centre + Vec3{0.5f, 0.5f, 0});  // the item's collider, off its centre
    EXPECT_TRUE(item.IsFound()) << "the open door must not cover the item";
  }
}

TEST_F(FurnitureTest, AClosedDrawerHidesItsItemAndATapOpensTheOneTapped) {
  // Three drawers need at least three places in the same order, since items are looked up by
  // drawer index.
  ho::Chest chest = ho::MakeChest(root(), {0, -4.5f}, 3, 2.6f, {HOSize::Small, HOSize::Medium});
  ASSERT_EQ(chest.drawers.size(), 3u);
  std::vector<HiddenObject*> items;
  for (HOSpawn* place : chest.places) items.push_back(&Lay(*place, HOSize::Medium));
  w.Step();

  for (size_t i = 0; i < chest.drawers.size(); ++i) {
    SCOPED_TRACE("drawer " + std::to_string(i));
    Game::Drawer& drawer = *chest.drawers[i];
    HiddenObject& item = *items[i];
    const auto* collider = drawer.gameObject().GetComponent<platform::BoxCollider2D>();
    ExpectTouchable(*collider, "drawer front");
    EXPECT_FALSE(item.IsInteractible());
    EXPECT_FALSE(item._sprRenderer->enabled()) << "a closed drawer shows nothing of its item";

    Tap(drawer.transform().position());
    EXPECT_TRUE(drawer._isOpened);
    // This also relies on the wait at the end of each pass: the drawer opened in the pass before
    // must have closed itself by now.
    for (size_t other = 0; other < chest.drawers.size(); ++other) {
      if (other == i) continue;
      EXPECT_FALSE(chest.drawers[other]->_isOpened) << other;
    }
    // The tap that opens the drawer must not also collect the item; that takes a second tap.
    EXPECT_FALSE(item.IsFound());
    EXPECT_TRUE(item._sprRenderer->enabled());

    Tap(Centre(item));
    EXPECT_TRUE(item.IsFound());
    w.StepSeconds(Game::Drawer::kAutoCloseDelay + 0.1f);
    EXPECT_FALSE(drawer._isOpened);
  }
}

struct CoverCase {
  ho::CoverKind kind;
  ho::CoverAway away;
};
// "BoxMovesAway": readable in test names and failures.
std::string Name(const CoverCase& c) {
  // Indexed by the enum's value, so the order must match CoverKind, and a new kind needs its name
  // here or the lookup runs past the end.
  static const char* const kKinds[] = {"Cushion", "Box", "Pot", "Basket", "Towel", "Hat", "Leaves"};
  return std::string(kKinds[static_cast<int>(c.kind)]) +
         (c.away == ho::CoverAway::Jump ? "JumpsAway" : "MovesAway");
}
// GoogleTest finds this by argument type, so it has to stay in the same namespace as CoverCase.
void PrintTo(const CoverCase& c, std::ostream* os) {
  *os << Name(c);
}

class CoverTest : public FurnitureTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoverTest, TheItemUnderACoverAnswersOnlyOnceTheCoverHasGone) {
  const CoverCase c = GetParam();
  HOSpawn& place = ho::MakeCover(root(), {1, -1}, {c.kind, c.away, {9, 6, 0}}, {HOSize::Large});
  HiddenObject& item = Lay(place, HOSize::Large);
  // The place hangs directly under the cover, so the cover is reached as its parent.
  GameObject& cover = place.transform().parent()->gameObject();
  w.Step();
  // Read once, before the cover moves. Both taps go to this point, so the item has to stay where
  // it lay while its cover leaves.
  const Vec3 centre = Centre(item);
  ExpectHides(*cover.GetComponent<platform::SpriteRenderer>(), centre, "cover");
  ExpectTouchable(*cover.GetComponent<platform::BoxCollider2D>(), "cover");

  Tap(centre);
  EXPECT_FALSE(item.IsFound()) << "the cover takes the first tap";
  w.StepSeconds(kCoverGone);
  Tap(centre);
  EXPECT_TRUE(item.IsFound());
}

// Each kind appears once, with one of the two ways of leaving. The last argument names the cases,
// such as BoxMovesAway; GoogleTest needs these names unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryKind, CoverTest,
                         ::testing::Values(CoverCase{ho::CoverKind::Cushion, ho::CoverAway::Jump},
                                           CoverCase{ho::CoverKind::Box, ho::CoverAway::Move},
                                           CoverCase{ho::CoverKind::Pot, ho::CoverAway::Jump},
                                           CoverCase{ho::CoverKind::Basket, ho::CoverAway::Move},
                                           CoverCase{ho::CoverKind::Towel, ho::CoverAway::Jump},
                                           CoverCase{ho::CoverKind::Hat, ho::CoverAway::Move},
                                           CoverCase{ho::CoverKind::Leaves, ho::CoverAway::Jump}),
                         [](const auto& info) { return Name(info.param); });

}  // namespace
