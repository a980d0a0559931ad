// Root canvases lay out again only when something the pass reads has
// changed. Each case changes one thing in a settled tree, lets the frames
// lay it out, and compares every object's place and size with a forced full
// pass of the same tree: a change the canvas missed leaves the tree where the
// full pass would not.
#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>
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

// Frames to settle, and full passes for the reference: a pass that changes
// what another reads converges on the next one.
constexpr int kFrames = 3;

struct Tree {
  Canvas* canvas = nullptr;
  CanvasScaler* scaler = nullptr;
  RectTransform* safe = nullptr;    // stretched over the canvas, inset
  RectTransform* column = nullptr;  // a vertical group its fitter wraps
  Text* label = nullptr;            // first in the column, measured
  LayoutElement* tall = nullptr;    // second in the column
  RectTransform* hidden = nullptr;  // third in the column, inactive
  RectTransform* badge = nullptr;   // pinned to the safe area's top right
  RectTransform* icon = nullptr;    // stretched inside the badge
  HorizontalLayoutGroup* bar = nullptr;
  std::vector<RectTransform*> buttons;  // the bar's children
  GridLayoutGroup* grid = nullptr;
  LayoutElement* frame = nullptr;   // its fitter takes the element's width
  RectTransform* strip = nullptr;   // stretched across the frame, fitted too
  RectTransform* parked = nullptr;  // under an inactive object
  Canvas* nested = nullptr;         // a canvas inside the badge
  RectTransform* inNested = nullptr;
};

struct Place {
  std::string name;
  Vec3 position;  // as the Transform holds it, without a sync on read
  Rect rect;
  Vec2 anchored;
};

struct Change {
  std::string name;
  std::function<void(Tree&)> apply;
  // The layout puts back what the change moved (a direct write the pass
  // undoes): the change shows before any frame instead.
  bool restored = false;
  // Frames the change takes: one, unless a pass changes what an earlier
  // step of the same pass read.
  int frames = 1;
};

// Failures and test lists name the case, not its bytes.
void PrintTo(const Change& c, std::ostream* os) {
  *os << c.name;
}

class LayoutChangesTest : public UiTest, public ::testing::WithParamInterface<Change> {
 protected:
  void SetUp() override {
    // Off the scaler's reference size, so that its factor is not 1.
    Device::SetScreenSize(1600, 900);
    t.canvas = &MakeCanvas();
    t.scaler = t.canvas->gameObject().GetComponent<CanvasScaler>();
    GameObject& root = t.canvas->gameObject();

    t.safe = &MakeRect("safe", root, {-80, -40});
    t.safe->SetAnchors({0, 0}, {1, 1});

    t.column = &MakeRect("column", t.safe->gameObject(), {300, 10}, {40, -30});
    t.column->SetAnchors({0, 1}, {0, 1});
    t.column->pivot({0, 1});
    auto& group = t.column->gameObject().AddComponent<VerticalLayoutGroup>();
    group.childControlWidth(true);
    group.childControlHeight(true);
    group.childForceExpandHeight(false);
    group.padding({8, 8, 6, 6});
    group.spacing(4);
    t.column->gameObject().AddComponent<ContentSizeFitter>().verticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    t.label =
        &MakeRect("label", t.column->gameObject(), {10, 10}).gameObject().AddComponent<Text>();
    t.label->fontSize(24);
    t.label->text("Hello");
    t.tall = &MakeRect("tall", t.column->gameObject(), {10, 10})
                  .gameObject()
                  .AddComponent<LayoutElement>();
    t.tall->preferredHeight(60);
    t.hidden = &MakeRect("hidden", t.column->gameObject(), {10, 10});
    t.hidden->gameObject().AddComponent<LayoutElement>().preferredHeight(30);
    t.hidden->gameObject().SetActive(false);

    t.badge = &MakeRect("badge", t.safe->gameObject(), {120, 80}, {-10, -10});
    t.badge->SetAnchors({1, 1}, {1, 1});
    t.badge->pivot({1, 1});
    t.icon = &MakeRect("icon", t.badge->gameObject(), {-16, -16});
    t.icon->SetAnchors({0, 0}, {1, 1});
    t.nested = &t.badge->gameObject().AddComponent<Canvas>();
    t.inNested = &MakeRect("inNested", t.badge->gameObject(), {20, 20}, {5, 5});

    RectTransform& bar = MakeRect("bar", t.safe->gameObject(), {600, 90}, {0, 20});
    bar.SetAnchors({0.5f, 0}, {0.5f, 0});
    bar.pivot({0.5f, 0});
    t.bar = &bar.gameObject().AddComponent<HorizontalLayoutGroup>();
    t.bar->childForceExpandWidth(false);
    t.bar->childAlignment(TextAnchor::MiddleCenter);
    t.bar->spacing(10);
    for (int i = 0; i < 3; ++i)
      t.buttons.push_back(&MakeRect("button" + std::to_string(i), bar.gameObject(), {80, 80}));

    RectTransform& gridRect = MakeRect("grid", t.safe->gameObject(), {400, 200}, {0, 0});
    t.grid = &gridRect.gameObject().AddComponent<GridLayoutGroup>();
    t.grid->cellSize({90, 40});
    t.grid->spacing({6, 6});
    for (int i = 0; i < 5; ++i) MakeRect("cell" + std::to_string(i), gridRect.gameObject(), {1, 1});

    // The strip's fitter sizes it against the frame's width of the moment,
    // which the frame's fitter (run after it) may change: the pass after
    // corrects it.
    RectTransform& frame = MakeRect("frame", t.safe->gameObject(), {10, 40}, {0, -200});
    frame.gameObject().AddComponent<ContentSizeFitter>().horizontalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    t.frame = &frame.gameObject().AddComponent<LayoutElement>();
    t.frame->preferredWidth(200);
    t.strip = &MakeRect("strip", frame.gameObject(), {0, 20});
    t.strip->SetAnchors({0, 0.5f}, {1, 0.5f});
    t.strip->gameObject().AddComponent<ContentSizeFitter>().horizontalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    t.strip->gameObject().AddComponent<LayoutElement>().preferredWidth(150);

    // A plain object in between, inactive: what lies below is synced too.
    GameObject& shelf = GameObject::Create("shelf", &t.safe->transform());
    t.parked = &MakeRect("parked", shelf, {50, 50}, {12, 34});
    t.parked->SetAnchors({1, 0}, {1, 0});
    shelf.SetActive(false);

    for (int i = 0; i < kFrames; ++i) engine.Step();
  }

  void Collect(GameObject& o, std::vector<Place>& out) {
    Place p{o.name(), o.transform().position(), {}, {}};
    if (auto* rt = o.GetComponent<RectTransform>()) {
      p.rect = rt->rect();
      p.anchored = rt->anchoredPosition();
    }
    out.push_back(p);
    Transform& tr = o.transform();
    for (int i = 0; i < tr.childCount(); ++i) Collect(tr.GetChild(i).gameObject(), out);
  }
  std::vector<Place> Places() {
    std::vector<Place> out;
    Collect(t.canvas->gameObject(), out);
    return out;
  }

  Tree t;
};

bool Near(float a, float b) {
  return std::fabs(a - b) < 1e-3f;
}
bool Same(const Place& a, const Place& b) {
  return a.name == b.name && Near(a.position.x, b.position.x) && Near(a.position.y, b.position.y) &&
         Near(a.rect.x, b.rect.x) && Near(a.rect.y, b.rect.y) && Near(a.rect.width, b.rect.width) &&
         Near(a.rect.height, b.rect.height) && Near(a.anchored.x, b.anchored.x) &&
         Near(a.anchored.y, b.anchored.y);
}
bool Same(const std::vector<Place>& a, const std::vector<Place>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!Same(a[i], b[i])) return false;
  return true;
}
std::string Describe(const Place& p) {
  return p.name + " at (" + std::to_string(p.position.x) + ", " + std::to_string(p.position.y) +
         ") size " + std::to_string(p.rect.width) + "x" + std::to_string(p.rect.height);
}

TEST_P(LayoutChangesTest, FramesLayOutTheChangeAsAFullPassWould) {
  const std::vector<Place> before = Places();
  GetParam().apply(t);
  const std::vector<Place> changed = Places();
  for (int i = 0; i < GetParam().frames; ++i) engine.Step();
  const std::vector<Place> framed = Places();
  for (int i = 0; i < kFrames; ++i) UiLayout::RebuildAll();
  const std::vector<Place> full = Places();

  // The case must move something, or it shows nothing.
  if (GetParam().restored)
    EXPECT_FALSE(Same(before, changed)) << "the change moved nothing";
  else
    EXPECT_FALSE(Same(before, full)) << "the change moved nothing";
  ASSERT_EQ(framed.size(), full.size());
  for (size_t i = 0; i < full.size(); ++i)
    EXPECT_TRUE(Same(framed[i], full[i]))
        << "framed: " << Describe(framed[i]) << "; full pass: " << Describe(full[i]);
}

const Change kChanges[] = {
    {"SizeOfAStretchedParent",
     [](Tree& t) {
       t.safe->sizeDelta({-300, -200});
     }},
    {"AnchorsOfAPinnedRect",
     [](Tree& t) {
       t.badge->SetAnchors({0, 1}, {0, 1});
     }},
    {"PivotOfAPinnedRect",
     [](Tree& t) {
       t.badge->pivot({0.5f, 0.5f});
     }},
    {"PositionOfAFittedGroup",
     [](Tree& t) {
       t.column->anchoredPosition({90, -70});
     }},
    {"MoveOfANestedRect",
     [](Tree& t) {
       t.icon->anchoredPosition({7, -9});
     }},
    {"MoveOfTwoRectsOneInsideTheOther",
     [](Tree& t) {
       t.badge->anchoredPosition({-60, -30});
       t.icon->anchoredPosition({3, 3});
       t.badge->anchoredPosition({-50, -20});
     }},
    {"MoveThenResizeOfTheParent",
     [](Tree& t) {
       t.icon->anchoredPosition({7, -9});
       t.badge->sizeDelta({200, 120});
     }},
    {"MoveOfAGroupChild",
     [](Tree& t) {
       t.buttons[1]->anchoredPosition({0, 300});
     },
     true},
    {"MoveOfARectInANestedCanvas",
     [](Tree& t) {
       t.inNested->anchoredPosition({-30, 12});
     }},
    {"MoveAndDestroy",
     [](Tree& t) {
       t.icon->anchoredPosition({7, -9});
       Destroy(&t.icon->gameObject());
     }},
    {"OffsetsOfAStretchedChild",
     [](Tree& t) {
       t.icon->offsetMin({20, 4});
     }},
    {"ReparentIntoAGroup",
     [](Tree& t) { t.badge->transform().SetParent(&t.column->transform(), false); }},
    {"ReparentOutOfAGroup",
     [](Tree& t) { t.buttons[0]->transform().SetParent(&t.safe->transform(), false); }},
    {"SiblingOrderInAGroup", [](Tree& t) { t.buttons[2]->transform().SetAsFirstSibling(); }},
    {"ActivateAGroupChild", [](Tree& t) { t.hidden->gameObject().SetActive(true); }},
    {"DeactivateAGroupChild", [](Tree& t) { t.buttons[1]->gameObject().SetActive(false); }},
    {"AddChildToAGroup",
     [](Tree& t) {
       GameObject& o = GameObject::Create("added", &t.bar->transform());
       RectTransform::Of(o).sizeDelta({50, 50});
     }},
    // Destroyed at the end of the frame: laid out on the next.
    {"DestroyAGroupChild", [](Tree& t) { Destroy(&t.buttons[0]->gameObject()); }, false, 2},
    {"TextAFitterMeasures", [](Tree& t) { t.label->text("A longer line\nand a second one"); }},
    {"FontSizeAFitterMeasures", [](Tree& t) { t.label->fontSize(40); }},
    {"DisableAMeasuredText", [](Tree& t) { t.label->enabled(false); }},
    {"PreferredSizeOfAnElement", [](Tree& t) { t.tall->preferredHeight(110); }},
    {"IgnoreLayoutOnAnElement", [](Tree& t) { t.tall->ignoreLayout(true); }},
    {"GroupPadding",
     [](Tree& t) {
       t.bar->padding({40, 0, 0, 0});
     }},
    {"GroupAlignment", [](Tree& t) { t.bar->childAlignment(TextAnchor::LowerRight); }},
    {"GroupEnabledAfterTheChildMoved",
     [](Tree& t) {
       t.bar->enabled(false);
       t.buttons[1]->transform().localPosition({0, 300, 0});
       t.bar->enabled(true);
     },
     true},
    {"WidthOfAFittedParentAStretchedFitterReads", [](Tree& t) { t.frame->preferredWidth(320); },
     false, 2},
    {"GridCellSize",
     [](Tree& t) {
       t.grid->cellSize({120, 30});
     }},
    {"ScreenResize", [](Tree&) { Device::SetScreenSize(2340, 1080); }},
    {"ScalerReference",
     [](Tree& t) {
       t.scaler->referenceResolution({1280, 720});
     }},
    {"ScalerDisabled", [](Tree& t) { t.scaler->enabled(false); }},
    {"SafeAreaAnchors",
     [](Tree& t) {
       // What the safe-area container does when the device reports a notch.
       const float w = static_cast<float>(Device::screenWidth());
       const float h = static_cast<float>(Device::screenHeight());
       Device::SetSafeArea({132, 40, w - 264, h - 40});
       const Rect a = Device::safeArea();
       t.safe->SetAnchors({a.x / w, a.y / h}, {a.xMax() / w, a.yMax() / h});
     }},
    {"MoveUnderAnInactiveObject",
     [](Tree& t) {
       t.parked->anchoredPosition({-40, 70});
     }},
    {"DirectWriteOnAGroupChild",
     [](Tree& t) {
       t.buttons[1]->transform().localPosition({5, 400, 0});
     },
     true},
    {"DirectWriteOnTheRootCanvas",
     [](Tree& t) {
       t.canvas->transform().position({10, 20, 0});
     },
     true},
    {"NestedCanvasDisabled",
     [](Tree& t) {
       t.nested->enabled(false);
       t.inNested->sizeDelta({44, 44});
     }},
    {"RootCanvasDisabledAndEnabled",
     [](Tree& t) {
       t.canvas->enabled(false);
       t.safe->sizeDelta({-500, -100});
       t.canvas->enabled(true);
     }},
};

INSTANTIATE_TEST_SUITE_P(Changes, LayoutChangesTest, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& info) {
                           return info.param.name;
                         });

// A component whose LateUpdate runs after the canvas's pass of the frame
// (it was enabled later) and widens a rectangle once.
class LateWidener : public Component {
 public:
  RectTransform* target = nullptr;
  void LateUpdate() override {
    if (target) target->sizeDelta({250, 100});
    target = nullptr;
  }
};

class LayoutAfterThePassTest : public UiTest {};

// A change made after the pass of its frame is not lost: the next frame lays
// it out.
TEST_F(LayoutAfterThePassTest, AChangeMadeAfterTheFramesPassIsLaidOutNextFrame) {
  Canvas& canvas = MakeCanvas();
  RectTransform& row = MakeRect("row", canvas.gameObject(), {600, 100});
  row.gameObject().AddComponent<HorizontalLayoutGroup>().childForceExpandWidth(false);
  RectTransform& a = MakeRect("a", row.gameObject(), {100, 100});
  RectTransform& b = MakeRect("b", row.gameObject(), {100, 100});
  engine.Step();
  const float bx = b.transform().position().x;
  GameObject::Create("widener").AddComponent<LateWidener>().target = &a;
  engine.Step();
  EXPECT_NEAR(b.transform().position().x, bx, 1e-3f) << "laid out before the widening";
  engine.Step();
  EXPECT_NEAR(b.transform().position().x, bx + 150, 1e-3f);
}

}  // namespace
}  // namespace platform
