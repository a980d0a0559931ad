/*
 * Checks that a tap sends a cover away and hands its item to the level's root, where a tap on the
 * same spot then finds it. One test body runs over four cases: the cover moves or jumps, and is
 * kept or destroyed at the end. The constructor reads the case and builds level, cover and item to
 * match. The test then taps, checks the handover while the cover is leaving, waits for the leave
 * to end and taps again.
 */
#include "game/hidden_objects/hiding_place.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/hidden_objects/by_jump_away.h"
#include "game/hidden_objects/by_move_away.h"
#include "game/hidden_objects/ho_level.h"
#include "tests/game/hidden_objects/furniture_world.h"
#include "ui/get_screen.h"

namespace {

using Game::HiddenObject;
using Game::HidingPlace;
using platform::GameObject;
using platform::Vec3;

constexpr Vec3 kCoverAt{0, -2, 0};
// Far from kCoverAt: the cover is 3 wide and ends up spanning x from 6.5 to 9.5, clear of the item
// at x = 0 when the second tap comes.
constexpr Vec3 kMoveTarget{8, 4, 0};
constexpr float kMoveDuration = 0.5f;

enum class Leave { Move, Jump };

struct Case {
  const char* name;
  Leave leave;
  // Whether the cover's object is gone once it has left, or stays where it ended.
  bool destroyable;
};
// Failures and test lists name the case, not its bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class HidingPlaceTest : public ::testing::TestWithParam<Case> {
 protected:
  HidingPlaceTest() {
    level = &GameObject::Create("Level").AddComponent<Game::HOLevel>();
    auto sprite = platform::Sprite::Make("cover", 300, 300);
    // The parameter is already set when the fixture is constructed, so the scene can be built to
    // fit the case here.
    const Case c = GetParam();
    GameObject& o = GameObject::Instantiate("Cover", &level->transform(), [&](GameObject& g) {
      // Orders 3 and 4 differ from the 0 in _layerSettings, so an overwritten order would show.
      g.AddComponent<platform::SpriteRenderer>(sprite).sortingOrder(3);
      g.AddComponent<platform::BoxCollider2D>(platform::Vec2{3, 3});
      GameObject::Create("Leaf", &g.transform())
          .AddComponent<platform::SpriteRenderer>(sprite)
          .sortingOrder(4);
      item = &testing_support::PlaceItem(g.transform());
      if (c.leave == Leave::Move) {
        auto& move = g.AddComponent<Game::ByMoveAway>();
        move._targetPosition = kMoveTarget;
        move._duration = kMoveDuration;
      } else {
        g.AddComponent<Game::ByJumpAway>();
      }
      auto& place = g.AddComponent<HidingPlace>();
      place._layerSettings = {Game::SLayer::foreground, 0};
      place._destroyable = c.destroyable;
    });
    o.transform().position(kCoverAt);
    cover = o.GetComponent<HidingPlace>();
    // A layer and order unlike the cover's, given while the item is still under it. A cover that
    // repainted everything below it would change them.
    item->SetSortingLayer({Game::SLayer::tower, 9});
    item->OnMouseBDown += [this](HiddenObject*) { ++finds; };
    w.Step();
  }
  testing_support::FurnitureWorld w;
  Game::HOLevel* level = nullptr;
  HidingPlace* cover = nullptr;
  HiddenObject* item = nullptr;
  int finds = 0;
};

TEST_P(HidingPlaceTest, TheCoverLeavesAndTheItemStaysToBeFound) {
  const Case c = GetParam();
  // Turns false when the cover is destroyed, while the plain pointer would dangle. After the wait
  // below only ref is used.
  platform::Ref<HidingPlace> ref(cover);
  ASSERT_TRUE(cover->IsHasHO());
  EXPECT_TRUE(cover->_boxCollider2D);
  EXPECT_FALSE(item->IsInteractible()) << "covered";

  const float startX = cover->transform().position().x;
  w.TapWorld(kCoverAt);
  w.Step();
  EXPECT_EQ(finds, 0) << "the first tap goes to the cover";
  // The item answers one step after the tap, while the cover is still on its way.
  EXPECT_TRUE(item->IsInteractible());
  EXPECT_EQ(&item->transform().parent()->gameObject(), &level->gameObject());
  // The cover's pictures take the leave layer, orders kept; the item keeps its own.
  for (auto* r : cover->gameObject().GetComponentsInChildren<platform::SpriteRenderer>()) {
    if (r->gameObject().GetComponentInParent<HiddenObject>()) continue;
    EXPECT_EQ(r->sortingLayerName(), "foreground");
  }
  EXPECT_EQ(cover->gameObject().GetComponent<platform::SpriteRenderer>()->sortingOrder(), 3);
  EXPECT_EQ(item->_sprRenderer->sortingLayerName(), "tower");

  // Each way of leaving has its own length. The two extra frames let the end of the leave, and a
  // destruction if there is one, take effect before ref is read.
  w.StepSeconds(c.leave == Leave::Move ? kMoveDuration : Game::ByJumpAway::kDuration);
  w.Step(2);
  // The item did not move with the cover.
  EXPECT_NEAR(item->transform().position().x, kCoverAt.x, 1e-4);
  EXPECT_NEAR(item->transform().position().y, kCoverAt.y, 1e-4);
  EXPECT_EQ(static_cast<bool>(ref), !c.destroyable);
  if (ref) {
    const Vec3 p = ref->transform().position();
    if (c.leave == Leave::Move) {
      EXPECT_NEAR(p.x, kMoveTarget.x, 1e-3);
      EXPECT_NEAR(p.y, kMoveTarget.y, 1e-3);
    } else {
      // Only the distance of the side step is compared, so a jump to either side passes. The
      // height must end kBelowScreen under the screen's bottom edge.
      EXPECT_NEAR(std::abs(p.x - startX), Game::ByJumpAway::kSideStep, 1e-3);
      EXPECT_NEAR(p.y, Kelto::GetScreen::bottom() - Game::ByJumpAway::kBelowScreen, 1e-3);
    }
  }

  // The same point as the first tap: with the cover out of the way it reaches the item, and finds
  // goes from 0 to 1.
  w.TapWorld(kCoverAt);
  w.Step();
  EXPECT_EQ(finds, 1);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Covers, HidingPlaceTest,
                         ::testing::Values(Case{"MoveAway", Leave::Move, false},
                                           Case{"MoveAwayDestroyed", Leave::Move, true},
                                           Case{"JumpAway", Leave::Jump, false},
                                           Case{"JumpAwayDestroyed", Leave::Jump, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
