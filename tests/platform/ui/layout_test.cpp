/*
 * Checks the automatic layout of UI children against exact pixel rectangles. A test builds a tree
 * under a 500x300 panel, adds group or fitter components and asks UiLayout for a rebuild, which
 * writes the positions and sizes that are then read back. Some tests change a setting and rebuild
 * again, so a second pass must replace the result of the first. Rectangles are given by their
 * lower left corner with y growing upwards, so rows placed from the top count down from 690.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/content_size_fitter.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_layout.h"
#include "tests/platform/ui/ui_fixture.h"

namespace platform {
namespace {

class LayoutTest : public UiTest {
 protected:
  // A 500x300 panel at the screen centre: x 710..1210, y 390..690.
  void SetUp() override {
    Canvas& canvas = MakeCanvas();
    panel = &MakeRect("panel", canvas.gameObject(), {500, 300});
  }
  // Names start again at c0 with each call, so a second call in one test repeats them and the
  // returned pointers tell the children apart. The index order is also the sibling order, which
  // the groups follow when they place them.
  std::vector<RectTransform*> Children(int n, Vec2 size) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < n; ++i)
      out.push_back(&MakeRect("c" + std::to_string(i), panel->gameObject(), size));
    return out;
  }
  static Rect R(RectTransform* rt) { return rt->worldRect(); }
  RectTransform* panel = nullptr;
};

void ExpectRect(Rect r, Rect e) {
  EXPECT_NEAR(r.x, e.x, 1e-3f);
  EXPECT_NEAR(r.y, e.y, 1e-3f);
  EXPECT_NEAR(r.width, e.width, 1e-3f);
  EXPECT_NEAR(r.height, e.height, 1e-3f);
}

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenWithPaddingSpacingAndAlignment) {
  auto kids = Children(3, {100, 50});
  auto& g = panel->gameObject().AddComponent<HorizontalLayoutGroup>();
  // Padding takes 10 at either side and 20 at top and bottom. The first child starts at x 710 + 10
  // = 720 and y 690 - 20 - 50 = 620; each next one is 100 + 5 further right.
  g.padding({10, 10, 20, 20});
  g.spacing(5);
  g.childForceExpandWidth(false);
  g.childForceExpandHeight(false);
  g.childAlignment(TextAnchor::UpperLeft);
  UiLayout::RebuildAll();
  ExpectRect(R(kids[0]), {720, 620, 100, 50});
  ExpectRect(R(kids[1]), {825, 620, 100, 50});
  ExpectRect(R(kids[2]), {930, 620, 100, 50});

  // Centred: the row of 310 sits in the middle of the 480 wide inner area.
  g.childAlignment(TextAnchor::MiddleCenter);
  UiLayout::RebuildAll();
  // Half of the spare width, (480 - 310) / 2 = 85, moves the row from 720 to 805.
  ExpectRect(R(kids[0]), {805, 515, 100, 50});
  ExpectRect(R(kids[2]), {1015, 515, 100, 50});
}

TEST_F(LayoutTest, VerticalGroupControlsAndExpandsSizes) {
  auto kids = Children(2, {10, 10});
  kids[0]->gameObject().AddComponent<LayoutElement>().preferredHeight(100);
  kids[1]->gameObject().AddComponent<LayoutElement>().preferredHeight(40);
  auto ignored = Children(1, {10, 10});
  // Still a child of the panel, but it takes no slot and no spacing: it keeps its 10x10 size at
  // the panel's centre.
  ignored[0]->gameObject().AddComponent<LayoutElement>().ignoreLayout(true);
  auto& g = panel->gameObject().AddComponent<VerticalLayoutGroup>();
  g.childControlWidth(true);
  g.childControlHeight(true);
  g.childForceExpandHeight(false);
  g.spacing(10);
  UiLayout::RebuildAll();
  // Full width (expand across), preferred heights from the top.
  ExpectRect(R(kids[0]), {710, 590, 500, 100});
  ExpectRect(R(kids[1]), {710, 540, 500, 40});
  ExpectRect(R(ignored[0]), {955, 535, 10, 10});
  // Expanding shares the 150 px left between both.
  g.childForceExpandHeight(true);
  UiLayout::RebuildAll();
  // 300 - 100 - 40 - 10 leaves the 150, so 75 goes on top of each preferred height.
  ExpectRect(R(kids[0]), {710, 515, 500, 175});
  ExpectRect(R(kids[1]), {710, 390, 500, 115});
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCorner) {
  auto kids = Children(5, {1, 1});
  auto& g = panel->gameObject().AddComponent<GridLayoutGroup>();
  g.cellSize({100, 50});
  g.spacing({10, 10});
  UiLayout::RebuildAll();
  // 4 columns fit in 500 (4 * 110 - 10 = 430).
  ExpectRect(R(kids[0]), {710, 640, 100, 50});
  // The fourth column starts at 710 + 3 * 110 = 1040, and the fifth child wraps to a row 50 + 10
  // lower.
  ExpectRect(R(kids[3]), {1040, 640, 100, 50});
  ExpectRect(R(kids[4]), {710, 580, 100, 50});
  g.constraint(GridLayoutGroup::Constraint::FixedColumnCount);
  g.constraintCount(2);
  // The start corner changes the fill order, not the place of the block: 210x170 cells and gaps
  // stay at the panel's upper left, x 710..920 and y 520..690.
  g.startCorner(GridLayoutGroup::Corner::LowerRight);
  UiLayout::RebuildAll();
  // Three rows of two, filled from the bottom right.
  ExpectRect(R(kids[0]), {820, 520, 100, 50});
  ExpectRect(R(kids[1]), {710, 520, 100, 50});
  ExpectRect(R(kids[4]), {820, 640, 100, 50});
}

TEST_F(LayoutTest, ContentSizeFitterWrapsAGroupAndAText) {
  auto kids = Children(3, {100, 40});
  auto& g = panel->gameObject().AddComponent<VerticalLayoutGroup>();
  g.padding({0, 0, 5, 5});
  g.spacing(10);
  auto& fit = panel->gameObject().AddComponent<ContentSizeFitter>();
  fit.verticalFit(ContentSizeFitter::FitMode::PreferredSize);
  UiLayout::RebuildAll();
  EXPECT_NEAR(panel->size().y, 5 + 40 * 3 + 20 + 5, 1e-3f);

  RectTransform& label = MakeRect("label", panel->parentRectTransform()->gameObject(), {0, 0});
  Text& t = label.gameObject().AddComponent<Text>();
  t.fontSize(20);
  t.text("<b>abcd</b>\nab");
  label.gameObject().AddComponent<ContentSizeFitter>().horizontalFit(
      ContentSizeFitter::FitMode::PreferredSize);
  UiLayout::RebuildAll();
  // Tags take no room: the longer line is the four letters abcd at half the font size each, and
  // two lines of 20 make the height.
  EXPECT_NEAR(label.size().x, 4 * 20 * 0.5f, 1e-3f);
  EXPECT_NEAR(t.preferredHeight(), 40, 1e-3f);
}

// A row whose width its column sets is arranged after the column, whatever
// the order the groups came in. Groups of an inactive subtree and of another
// canvas are left alone.
TEST_F(LayoutTest, GroupsArrangeParentsFirstAndOnlyActiveOnesOfTheTree) {
  RectTransform& inner = MakeRect("inner", panel->gameObject(), {100, 50});
  MakeRect("a", inner.gameObject(), {100, 50});
  RectTransform& b = MakeRect("b", inner.gameObject(), {100, 50});
  auto& row = inner.gameObject().AddComponent<HorizontalLayoutGroup>();  // enabled first
  row.childForceExpandWidth(true);
  row.childControlWidth(false);
  auto& column = panel->gameObject().AddComponent<VerticalLayoutGroup>();
  column.childControlWidth(true);
  column.childForceExpandWidth(true);
  column.childControlHeight(false);

  GameObject& canvas = panel->parentRectTransform()->gameObject();
  RectTransform& hidden = MakeRect("hidden", canvas, {400, 50});
  hidden.gameObject().AddComponent<HorizontalLayoutGroup>();
  RectTransform& parked = MakeRect("parked", hidden.gameObject(), {10, 10}, {77, 0});
  hidden.gameObject().SetActive(false);
  Canvas& other = MakeCanvas("Other");
  RectTransform& elsewhereRow = MakeRect("row", other.gameObject(), {400, 50});
  elsewhereRow.gameObject().AddComponent<HorizontalLayoutGroup>();
  RectTransform& elsewhere = MakeRect("elsewhere", elsewhereRow.gameObject(), {10, 10}, {33, 0});

  UiLayout::Rebuild(*canvas.GetComponent<Canvas>());
  // Had the row been arranged first, it would have split its old width of 100 into slots of 50,
  // and b would miss 960.
  EXPECT_NEAR(inner.size().x, 500, 1e-3f);
  // The second of two slots 250 wide, from the panel's left edge at 710.
  EXPECT_NEAR(R(&b).x, 960, 1e-3f);
  // A group that ran would overwrite its child's position, so 77 and 33 survive only if both were
  // skipped.
  EXPECT_NEAR(parked.anchoredPosition().x, 77, 1e-3f);
  EXPECT_NEAR(elsewhere.anchoredPosition().x, 33, 1e-3f);
}

}  // namespace
}  // namespace platform
