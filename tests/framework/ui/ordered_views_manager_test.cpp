// The ordered views: ordering, the top group, dead and failing views, global
// visibility from full-screen advertisements, re-entrant callbacks.
#include "ui/ordered_views_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/kelto_debug.h"
#include "platform/object/game_object.h"
#include "scenes/ads_link.h"
#include "tests/framework/common/framework_world.h"
#include "tests/framework/ui/recording_view.h"

namespace {

using Kelto::OrderedViewsManager;
using testing_support::RecordingView;
using testing_support::ViewList;

class OrderedViewsTest : public ::testing::Test {
 protected:
  OrderedViewsTest() : w(testing_support::Settled()) {
    // Turns on the Game debug channel, because some tests look for the manager's own lines in the
    // log.
    Kelto::KeltoDebugExtensions::SetEnabled(Kelto::KeltoDebug::Game, true);
  }
  // Makes a view without registering it. The name is the key for `Shown`, so a test that reuses a
  // name would lose track of the earlier view.
  RecordingView& View(const std::string& name) {
    RecordingView& v = RecordingView::Make(name);
    views[name] = &v;
    return v;
  }
  // Registered views whose last word from the manager was "visible".
  std::vector<std::string> Shown() const {
    // The result is sorted by name, because it walks a map, and not by order in the stack: the
    // list "B:5", "A:5" gives "A", "B". Destroyed views and views the manager no longer holds are
    // left out, whatever they were last told.
    std::vector<std::string> out;
    for (const auto& [name, v] : views)
      if (v && OrderedViewsManager::Contains(v.get()) && v->shown()) out.push_back(name);
    return out;
  }
  testing_support::FrameworkWorld w;
  std::map<std::string, platform::Ref<RecordingView>> views;
};

TEST_F(OrderedViewsTest, NextOrderStacksViewsAndTheLowerOneReturns) {
  // With no views the next order is 1. Order 0 in `AddView` means "use the next order", so A gets
  // 1 and B gets 2.
  EXPECT_EQ(OrderedViewsManager::GetNextOrder(), 1);
  RecordingView& a = View("A");
  RecordingView& b = View("B");
  OrderedViewsManager::AddView(&a, 0);
  OrderedViewsManager::AddView(&b, 0);
  EXPECT_EQ(ViewList(), (std::vector<std::string>{"B:2", "A:1"}));
  EXPECT_EQ(OrderedViewsManager::GetNextOrder(), 3);
  // A was told visible when it was alone and hidden when B came above it. Each change is told
  // once.
  EXPECT_EQ(a.told, (std::vector<bool>{true, false}));
  EXPECT_EQ(b.told, (std::vector<bool>{true}));

  OrderedViewsManager::RemoveView(&b);
  EXPECT_EQ(ViewList(), (std::vector<std::string>{"A:1"}));
  EXPECT_EQ(a.told, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(OrderedViewsManager::lowestNode(), OrderedViewsManager::topNode);
}

// `adds` is applied from first to last, `list` runs from the top of the stack to the bottom, and
// the two `shown` lists are sorted by name.
struct OrderCase {
  const char* name;
  std::vector<std::pair<std::string, int>> adds;
  std::vector<std::string> list;
  std::vector<std::string> shown;
  // Then this view is removed, leaving `shown_after`.
  std::string removed;
  std::vector<std::string> shown_after;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
  *os << c.name;
}

class OrderedViewsOrderTest : public OrderedViewsTest,
                              public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OrderedViewsOrderTest, KeepsTheListSortedAndShowsOnlyTheTopGroup) {
  const OrderCase& c = GetParam();
  // The manager is called with the views one at a time, so the result depends on the sequence in
  // `adds` as well as on the orders.
  for (const auto& [name, order] : c.adds) OrderedViewsManager::AddView(&View(name), order);
  EXPECT_EQ(ViewList(), c.list);
  EXPECT_EQ(Shown(), c.shown);
  // The subscript adds an empty entry for an unknown name, so `removed` has to match one of the
  // names in `adds`.
  OrderedViewsManager::RemoveView(views[c.removed].get());
  EXPECT_EQ(Shown(), c.shown_after);
}

// In the first case B comes after A with the same order and is listed before it, yet both are
// visible: the top group is every view that shares the highest order. In the third, order 0
// becomes 7 + 1 = 8, while -100 is taken as it stands, so only 0 has the special meaning. The
// banner uses the smallest 32-bit value, so a view with a greater order hides it.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrderedViewsOrderTest,
    ::testing::Values(OrderCase{"EqualOrdersShareTheTop",
                                {{"A", 5}, {"B", 5}, {"C", 3}},
                                {"B:5", "A:5", "C:3"},
                                {"A", "B"},
                                "A",
                                {"B"}},
                      OrderCase{"InsertedBetween",
                                {{"A", 3}, {"B", 1}, {"C", 2}},
                                {"A:3", "C:2", "B:1"},
                                {"A"},
                                "A",
                                {"C"}},
                      OrderCase{"NextOrderAboveAnExplicitTop",
                                {{"A", 7}, {"B", 0}, {"C", -100}},
                                {"B:8", "A:7", "C:-100"},
                                {"B"},
                                "B",
                                {"A"}},
                      OrderCase{"TheBannerOnlyWhenAlone",
                                {{"Banner", std::numeric_limits<int32_t>::min()}, {"A", -100}},
                                {"A:-100", "Banner:-2147483648"},
                                {"A"},
                                "A",
                                {"Banner"}},
                      OrderCase{"RemovingALowViewChangesNothingAbove",
                                {{"A", 2}, {"B", 1}},
                                {"A:2", "B:1"},
                                {"A"},
                                "B",
                                {"A"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrderedViewsTest, ALowViewIsToldHiddenAtOnceWithTheInformationLine) {
  RecordingView& a = View("A");
  RecordingView& c = View("C");
  OrderedViewsManager::AddView(&a, 5);
  OrderedViewsManager::AddView(&c, 3);
  EXPECT_EQ(c.told, (std::vector<bool>{false}));  // told although it was never shown
  // The line names the order asked for, the order of the current top and the class of the top
  // view. It needs the debug channel that the fixture turns on.
  EXPECT_TRUE(w.log().Contains(
      "Kelto Game ► Ordered Views: You added new View with low order and call hide.\n"
      "Your order: 3 < top order: 5 of testing_support::RecordingView"));
}

TEST_F(OrderedViewsTest, ReAddingMovesAViewOnlyWhenItsOrderChanges) {
  RecordingView& a = View("A");
  RecordingView& b = View("B");
  OrderedViewsManager::AddView(&a, 5);
  OrderedViewsManager::AddView(&b, 3);
  // B is already registered with 3. A new order moves its one entry to the top and does not add a
  // second one.
  OrderedViewsManager::AddView(&b, 7);
  EXPECT_EQ(ViewList(), (std::vector<std::string>{"B:7", "A:5"}));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"B"}));

  // Order 0 for a view already in the top group: it stays where it is.
  const size_t told = b.told.size();
  // Taken literally, 0 would ask for 7 + 1 = 8. A view that is already on top keeps its 7 and is
  // not told anything again.
  OrderedViewsManager::AddView(&b, 0);
  EXPECT_EQ(ViewList(), (std::vector<std::string>{"B:7", "A:5"}));
  EXPECT_EQ(b.told.size(), told);
  // The same order again: nothing.
  OrderedViewsManager::AddView(&a, 5);
  EXPECT_EQ(ViewList(), (std::vector<std::string>{"B:7", "A:5"}));
}

TEST_F(OrderedViewsTest, MissingViewsAreRefusedWithAnError) {
  OrderedViewsManager::AddView(&View("A"), 1);
  // Both calls log an error and return, and the registered view is untouched, so a caller passing
  // null does not disturb the others.
  OrderedViewsManager::AddView(nullptr, 0);
  OrderedViewsManager::RemoveView(nullptr);
  EXPECT_TRUE(w.log().Contains("Kelto Game ► Ordered Views: You trying add is NULL"));
  EXPECT_TRUE(w.log().Contains("Kelto Game ► Ordered Views: You trying remove is NULL view"));
  EXPECT_EQ(ViewList(), (std::vector<std::string>{"A:1"}));
}

TEST_F(OrderedViewsTest, ADeadViewIsDroppedWithAWarningAndTheNextGroupShows) {
  RecordingView& a = View("A");
  RecordingView& b = View("B");
  OrderedViewsManager::AddView(&a, 1);
  OrderedViewsManager::AddView(&b, 2);
  // Destroying the object leaves its entry in the list, and the manager learns of it only on its
  // next walk. Until then A is still hidden below a view that no longer exists.
  platform::DestroyImmediate(&b.gameObject());  // never removed
  EXPECT_FALSE(a.shown());

  OrderedViewsManager::SetVisibility(false);  // the walk meets the dead top
  OrderedViewsManager::SetVisibility(true);
  EXPECT_EQ(ViewList(), (std::vector<std::string>{"A:1"}));
  EXPECT_TRUE(a.shown());
  // Two walks ran but only one warning is logged, because the dead entry is dropped the first time
  // it is met.
  EXPECT_EQ(w.log().Count(platform::LogLevel::Warning, OrderedViewsManager::DeadViewWarning(2)), 1);
  EXPECT_EQ(OrderedViewsManager::DeadViewWarning(2),
            "Ordered Views: The view with order 2 was removed from memory before "
            "`this.RemoveView()` was called.\nPlease check if you forgot to call "
            "`this.RemoveView()` in the view's life cycle.");
}

TEST_F(OrderedViewsTest, ADeadTopMetWhileAddingLetsTheNewViewShow) {
  RecordingView& a = View("A");
  RecordingView& b = View("B");
  OrderedViewsManager::AddView(&a, 5);
  OrderedViewsManager::AddView(&b, 9);
  platform::DestroyImmediate(&b.gameObject());
  RecordingView& c = View("C");
  // Compared with the dead view's 9, an order of 6 would count as low and C would be hidden at
  // once. The dead entry is dropped first, which leaves A with 5 as the top, and C goes above it
  // and shows.
  OrderedViewsManager::AddView(&c, 6);  // below the dead top, above A
  EXPECT_EQ(ViewList(), (std::vector<std::string>{"C:6", "A:5"}));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"C"}));
}

TEST_F(OrderedViewsTest, AFailingViewIsLoggedAndDroppedAndTheWalkStartsAgain) {
  RecordingView& a = View("A");
  RecordingView& b = View("B");
  // Set before the view is added, because `AddView` tells a new top view to show within the same
  // call. The exception does not leave that call: B is removed, and A, hidden to make room for it,
  // is shown again.
  b.fail_on_show = true;
  OrderedViewsManager::AddView(&a, 1);
  OrderedViewsManager::AddView(&b, 2);
  EXPECT_EQ(ViewList(), (std::vector<std::string>{"A:1"}));
  EXPECT_TRUE(a.shown());
  EXPECT_TRUE(w.log().Contains("Ordered View std::runtime_error - broken view"));
}

TEST_F(OrderedViewsTest, AFullScreenAdvertisementHidesEveryViewUntilItCloses) {
  using Kelto::SceneManagement::AdsLink;
  RecordingView& a = View("A");
  RecordingView& b = View("B");
  RecordingView& c = View("C");
  OrderedViewsManager::AddView(&a, 2);
  OrderedViewsManager::AddView(&b, 2);
  OrderedViewsManager::AddView(&c, 1);
  EXPECT_TRUE(OrderedViewsManager::IsVisibilityAny());

  // The manager follows the advertisement's state without being called here. The views stay
  // registered and are only told to hide, so the order is intact when the advertisement closes.
  AdsLink::SetFullscreenVisible(true);
  EXPECT_FALSE(OrderedViewsManager::IsVisibilityAny());
  EXPECT_EQ(Shown(), std::vector<std::string>{});
  EXPECT_EQ(a.told.back(), false);
  EXPECT_EQ(b.told.back(), false);
  // A view added meanwhile waits hidden too.
  RecordingView& d = View("D");
  // Order 0 becomes 3 here, above A and B, although nothing is visible at the moment.
  OrderedViewsManager::AddView(&d, 0);
  EXPECT_FALSE(d.shown());

  AdsLink::SetFullscreenVisible(false);
  // Closing the advertisement brings back the top group only, not each view that was visible
  // before it: D has 3 and keeps A and B hidden. Once D is removed they share the top with 2, and
  // C with 1 stays below.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"D"}));
  OrderedViewsManager::RemoveView(&d);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(OrderedViewsTest, ACallbackThatChangesTheListIsSafe) {
  RecordingView& low = View("Low");
  RecordingView& mid = View("Mid");
  RecordingView& top = View("Top");
  OrderedViewsManager::AddView(&low, 1);
  OrderedViewsManager::AddView(&mid, 2);
  // When Mid is hidden it takes Low out of the list, and when it is shown it
  // puts a new view above itself.
  RecordingView* extra = nullptr;
  // Attached after Mid has been added and shown, so the first call it gets is the hide caused by
  // Top. Attached earlier, it would add Extra straight away.
  mid.on_change = [&](bool visible) {
    if (!visible) {
      OrderedViewsManager::RemoveView(&low);
    } else if (!extra) {
      // `extra` is set before the nested `AddView`, so if Mid is told to show again it does not
      // add another view.
      extra = &View("Extra");
      OrderedViewsManager::AddView(extra, 0);
    }
  };
  // Top takes 3 and Mid is hidden, and from inside that walk Low leaves the list.
  OrderedViewsManager::AddView(&top, 3);
  EXPECT_EQ(ViewList(), (std::vector<std::string>{"Top:3", "Mid:2"}));
  // Mid becomes the top and is shown, and its callback adds Extra with 2 + 1 = 3 while the removal
  // is still going on. Extra then hides Mid again, so the walk has to cope with a list that
  // changes under it.
  OrderedViewsManager::RemoveView(&top);
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(ViewList(), (std::vector<std::string>{"Extra:3", "Mid:2"}));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Extra"}));
}

TEST_F(OrderedViewsTest, TheNextOrderDoesNotOverflow) {
  // Adding 1 to the largest 32-bit value would overflow, which is undefined for signed integers,
  // so the next order stays at the maximum. B therefore gets the same order as A and shares the
  // top group with it instead of covering it.
  OrderedViewsManager::AddView(&View("A"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(OrderedViewsManager::GetNextOrder(), std::numeric_limits<int32_t>::max());
  OrderedViewsManager::AddView(&View("B"), 0);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "B"}));
}

}  // namespace
