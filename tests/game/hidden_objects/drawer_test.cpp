/*
 * Checks a drawer that has no swing: one step after a tap its state, pictures, item and position
 * have all changed. The fixture gives it two pictures of its own and an item on a place inside it,
 * and counts finds through the item's event. Tests open it by a tap or by Open(), which toggles,
 * then step the clock around the 2 s after which an open drawer shuts itself.
 */
#include "game/hidden_objects/drawer.h"

#include <gtest/gtest.h>

#include "platform/loop/time.h"
#include "tests/game/hidden_objects/furniture_world.h"

namespace {

using Game::Drawer;
using Game::HiddenObject;
using platform::GameObject;
using platform::Vec3;

constexpr Vec3 kDrawerAt{3, 0, 0};
// Subtracted on opening: local y goes from 0 to -1, which is where the open tap aims.
constexpr Vec3 kOffset{0, 1, 0};
// Taps on the drawer, beside its item. Opened, the drawer sits lower.
constexpr Vec3 kClosedTap{4.2f, 0, 0};
constexpr Vec3 kOpenTap{4.2f, -1, 0};

struct DrawerFixture : ::testing::Test {
  DrawerFixture() {
    auto sprite = platform::Sprite::Make("drawer", 300, 200);
    GameObject& o = GameObject::Instantiate("Drawer", nullptr, [&](GameObject& g) {
      g.AddComponent<platform::SpriteRenderer>(sprite);
      g.AddComponent<platform::BoxCollider2D>(platform::Vec2{3, 2});
      GameObject::Create("Front", &g.transform()).AddComponent<platform::SpriteRenderer>(sprite);
      // No link to the place is set by hand, unlike for a door; the drawer has to find it among
      // its children.
      item = &testing_support::PlaceItem(g.transform());
      g.AddComponent<Drawer>()._openOffset = kOffset;
    });
    o.transform().position(kDrawerAt);
    drawer = o.GetComponent<Drawer>();
    item->OnMouseBDown += [this](HiddenObject*) { ++finds; };
    w.Step();
  }
  // Both pictures must be on for true, so false means that at least one is off, not that both are.
  // DrawerShown works the same way.
  bool ItemShown() const { return item->_sprRenderer->enabled() && item->_shadow->enabled(); }
  bool DrawerShown() const {
    for (const auto& r : drawer->_spriteRenderers)
      if (!r->enabled()) return false;
    return true;
  }
  void Tap(Vec3 at) {
    w.TapWorld(at);
    w.Step();
  }
  testing_support::FurnitureWorld w;
  Drawer* drawer = nullptr;
  HiddenObject* item = nullptr;
  int finds = 0;
};

TEST_F(DrawerFixture, AClosedDrawerHidesItsItem) {
  // The drawer's own picture and that of Front. The item's three renderers lie below the drawer
  // too but must stay out of this list.
  ASSERT_EQ(drawer->_spriteRenderers.size(), 2u);
  EXPECT_TRUE(drawer->IsHasHO());
  EXPECT_FALSE(drawer->_isOpened);
  EXPECT_FALSE(DrawerShown());
  EXPECT_FALSE(ItemShown());
  EXPECT_FALSE(item->IsInteractible());
}

TEST_F(DrawerFixture, OpeningShowsTheItemAndATapOnTheDrawerFindsIt) {
  Tap(kClosedTap);
  EXPECT_TRUE(drawer->_isOpened);
  EXPECT_TRUE(DrawerShown());
  EXPECT_TRUE(ItemShown());
  EXPECT_TRUE(item->IsInteractible());
  EXPECT_NEAR(drawer->transform().localPosition().y, kDrawerAt.y - kOffset.y, 1e-4);

  // The point is 0.7 to the right of the item's edge, so a find here shows that the open drawer
  // passes its tap on to the item.
  Tap(kOpenTap);
  EXPECT_EQ(finds, 1);
  EXPECT_TRUE(item->IsFound());
  EXPECT_TRUE(drawer->_isOpened) << "the tap went to the item";

  // With its item gone to the panel, the next tap shuts the drawer.
  Tap(kOpenTap);
  EXPECT_EQ(finds, 1);
  EXPECT_FALSE(drawer->_isOpened);
}

TEST_F(DrawerFixture, ShutsByItselfTwoSecondsAfterOpening) {
  struct Case {
    float after;
    bool opened;
  };
  Tap(kClosedTap);
  // The waits add up: 1.9 s is just short of the 2 s limit, and 0.2 s more makes 2.1 s, just past
  // it.
  for (const Case c : {Case{1.9f, true}, Case{0.2f, false}}) {
    w.StepSeconds(c.after);
    EXPECT_EQ(drawer->_isOpened, c.opened);
    EXPECT_EQ(ItemShown(), c.opened);
    EXPECT_EQ(item->IsInteractible(), c.opened);
    EXPECT_EQ(DrawerShown(), c.opened);
  }
  EXPECT_NEAR(drawer->transform().localPosition().y, kDrawerAt.y, 1e-4);
  // Closed by itself, it stays closed.
  w.StepSeconds(3);
  EXPECT_FALSE(drawer->_isOpened);
}

TEST_F(DrawerFixture, ClosingByHandCancelsTheAutomaticClosing) {
  Tap(kClosedTap);
  w.StepSeconds(1);
  drawer->Open();  // shut by hand
  w.StepSeconds(0.5f);
  drawer->Open();  // open again: a fresh 2 s
  // Counted from the tap, the drawer shut at 1 s and opened again at 1.5 s. This step ends at 3.1
  // s, past the first closing time of 2 s but before the new one at 3.5 s; the next step ends at
  // 3.6 s.
  w.StepSeconds(1.6f);
  EXPECT_TRUE(drawer->_isOpened) << "the first closing must not fire";
  w.StepSeconds(0.5f);
  EXPECT_FALSE(drawer->_isOpened);
  EXPECT_NEAR(drawer->transform().localPosition().y, kDrawerAt.y, 1e-4);
}

TEST_F(DrawerFixture, ClosesOnUnscaledTime) {
  Tap(kClosedTap);
  platform::Time::timeScale(0);
  w.StepSeconds(2.1f);
  // EXPECT lets the test go on after a failure, so the global time scale is still put back.
  EXPECT_FALSE(drawer->_isOpened);
  platform::Time::timeScale(1);
}

}  // namespace
