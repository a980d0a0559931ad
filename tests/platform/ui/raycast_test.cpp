// Raycasts keep their draw list between calls: every kind of change to the
// UI must still be seen by the very next raycast, without a frame between.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/canvas_group.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/layout_group.h"
#include "tests/platform/ui/ui_fixture.h"

namespace platform {
namespace {

// Screen pixels at the default 1920x1080, where one canvas unit is one pixel. kRight is the centre
// plus the 400 by which "mark" and "badge" are offset.
constexpr Vec2 kCentre{960, 540};
constexpr Vec2 kRight{1360, 540};  // where "badge" lies over "mark"

// The objects a case changes. Back to front at the centre: "floor" (the
// whole screen), then "button" inside the 200 high strip "row", then the
// hidden "panel". At kRight: "mark" on the low canvas under "badge" on the
// high one. Setups leave what they add in the spare fields.
struct Ui {
  Engine* engine;
  Canvas* low;
  Canvas* high;
  GameObject* floor;
  GameObject* row;
  Image* button;
  Image* panel;
  Image* mark;
  Image* badge;
  GameObject* other = nullptr;
  Image* image = nullptr;
  CanvasGroup* group = nullptr;
  Canvas* nested = nullptr;
  GraphicRaycaster* raycaster = nullptr;
};

// One row of the table. Both steps are plain function pointers, so their lambdas can't capture and
// reach the scene only through Ui; whatever `change` needs from `setup` has to be stored there.
struct Change {
  const char* name;
  Vec2 at;
  const char* before;  // the top hit there once `setup` ran
  const char* after;   // ... and right after `change`
  void (*setup)(Ui&);
  void (*change)(Ui&);
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failing case
// would be shown as the raw bytes of the struct.
void PrintTo(const Change& c, std::ostream* out) {
  *out << c.name;
}

// Setup for the cases that start from the scene as the fixture builds it.
void Nothing(Ui&) {}

// Adds a child at the end of the parent's sibling list, so it draws over the siblings already
// there. The position is an offset from the parent's centre.
RectTransform& Box(GameObject& parent, const std::string& name, Vec2 size, Vec2 pos = {}) {
  RectTransform& rt = RectTransform::Of(GameObject::Create(name, &parent.transform()));
  rt.sizeDelta(size);
  rt.anchoredPosition(pos);
  return rt;
}
Image& Picture(GameObject& parent, const std::string& name, Vec2 size, Vec2 pos = {}) {
  return Box(parent, name, size, pos).gameObject().AddComponent<Image>();
}
RectTransform& RectOf(Graphic* g) {
  return g->rectTransform();
}

// With blocksRaycasts off, graphics under the row can't be hit. That takes out "button" but not
// "floor", which is the row's sibling. Serves both as a setup and as the change itself.
void BlockingGroupOnTheRow(Ui& s) {
  s.group = &s.row->AddComponent<CanvasGroup>();
  s.group->blocksRaycasts(false);
}
// While this raycaster exists but is off, the low canvas yields no hits, not even the floor.
void DisabledRaycaster(Ui& s) {
  s.raycaster = &s.low->gameObject().AddComponent<GraphicRaycaster>();
  s.raycaster->enabled(false);
}
// Order 5 beats the high canvas's 1, but it counts only once overrideSorting is on. Until then the
// mark sorts with the low canvas and stays under the badge.
void NestedCanvasOnTheMark(Ui& s) {
  s.nested = &s.mark->gameObject().AddComponent<Canvas>();
  s.nested->sortingOrder(5);
}
void NestedCanvasOnTheMarkSortingOnItsOwn(Ui& s) {
  NestedCanvasOnTheMark(s);
  s.nested->overrideSorting(true);
}

// Columns are name, point, top hit before, top hit after, setup and change. The name also becomes
// the test's name, so it must be unique and made of letters and digits.
const Change kChanges[] = {
    // Objects and graphics coming and going.
    {"ObjectShown", kCentre, "button", "panel", Nothing,
     [](Ui& s) { s.panel->gameObject().SetActive(true); }},
    {"ObjectHidden", kCentre, "button", "floor", Nothing,
     [](Ui& s) { s.button->gameObject().SetActive(false); }},
    {"ParentHidden", kCentre, "button", "floor", Nothing, [](Ui& s) { s.row->SetActive(false); }},
    {"GraphicDisabled", kCentre, "button", "floor", Nothing,
     [](Ui& s) { s.button->enabled(false); }},
    {"GraphicEnabled", kCentre, "floor", "button", [](Ui& s) { s.button->enabled(false); },
     [](Ui& s) { s.button->enabled(true); }},
    {"GraphicAdded", kCentre, "button", "ghost",
     [](Ui& s) {
       // A bare rectangle can't be hit. Being the last sibling on the low canvas, it covers the
       // button as soon as it gets an Image.
       s.other = &Box(s.low->gameObject(), "ghost", {50, 50}).gameObject();
     },
     [](Ui& s) { s.other->AddComponent<Image>(); }},
    {"NoLongerARaycastTarget", kCentre, "button", "floor", Nothing,
     [](Ui& s) { s.button->raycastTarget(false); }},
    {"Destroyed", kCentre, "button", "floor", Nothing,
     [](Ui& s) { DestroyImmediate(&s.button->gameObject()); }},
    {"DestroyedAtTheEndOfTheFrame", kCentre, "button", "floor", Nothing,
     [](Ui& s) {
       // Destroy only marks the object; the Step that follows carries the removal out. This is the
       // case where a frame does pass before the second raycast.
       Destroy(&s.button->gameObject());
       s.engine->Step();
     }},

    // Canvas groups.
    {"GroupLettingRaycastsThroughAdded", kCentre, "button", "floor", Nothing,
     BlockingGroupOnTheRow},
    {"GroupBlockingAgain", kCentre, "floor", "button", BlockingGroupOnTheRow,
     [](Ui& s) { s.group->blocksRaycasts(true); }},
    {"GroupDisabled", kCentre, "floor", "button", BlockingGroupOnTheRow,
     [](Ui& s) { s.group->enabled(false); }},
    {"GroupDestroyed", kCentre, "floor", "button", BlockingGroupOnTheRow,
     [](Ui& s) { DestroyImmediate(s.group); }},
    {"ChildGroupIgnoringItsParents", kCentre, "floor", "button",
     [](Ui& s) {
       // The button's own group doesn't undo the row's setting by itself, hence "floor" at first.
       // Once it ignores its parents, its own setting alone decides.
       BlockingGroupOnTheRow(s);
       s.button->gameObject().AddComponent<CanvasGroup>();
     },
     [](Ui& s) { s.button->gameObject().GetComponent<CanvasGroup>()->ignoreParentGroups(true); }},
    {"GroupAddedAfterTheGraphic", kCentre, "button", "floor", Nothing,
     [](Ui& s) { s.button->gameObject().AddComponent<CanvasGroup>().blocksRaycasts(false); }},
    {"FirstOfTwoGroupsLettingThrough", kCentre, "button", "floor",
     [](Ui& s) {
       // Both groups on one object count, so turning off the first is enough although the second
       // still blocks. A lookup that stopped at a single group could miss this.
       s.group = &s.row->AddComponent<CanvasGroup>();
       s.row->AddComponent<CanvasGroup>();
     },
     [](Ui& s) { s.group->blocksRaycasts(false); }},
    {"RootCanvasMovedUnderAGroup", kCentre, "button", "nothing",
     [](Ui& s) {
       // The shelf lies outside both canvases. Moving the low canvas under it puts a group above
       // the root, so the search for groups must not end at the canvas.
       s.other = &GameObject::Create("shelf");
       s.other->AddComponent<CanvasGroup>().blocksRaycasts(false);
     },
     [](Ui& s) { s.low->transform().SetParent(&s.other->transform()); }},

    // Canvases, raycasters and sorting.
    {"RaycasterDisabled", kCentre, "button", "nothing",
     [](Ui& s) { s.raycaster = &s.low->gameObject().AddComponent<GraphicRaycaster>(); },
     [](Ui& s) { s.raycaster->enabled(false); }},
    // Only the graphics of the nested canvas: the floor is the low canvas's.
    {"NestedCanvasRaycasterDisabled", kCentre, "button", "floor",
     [](Ui& s) {
       // The button now belongs to the row's own canvas and raycaster, while the floor behind it
       // still answers through the low canvas.
       s.row->AddComponent<Canvas>();
       s.raycaster = &s.row->AddComponent<GraphicRaycaster>();
     },
     [](Ui& s) { s.raycaster->enabled(false); }},
    {"DisabledRaycasterDestroyed", kCentre, "nothing", "button", DisabledRaycaster,
     [](Ui& s) { DestroyImmediate(s.raycaster); }},
    {"CanvasDisabled", kCentre, "button", "nothing", Nothing, [](Ui& s) { s.low->enabled(false); }},
    {"CanvasSortedBelow", kRight, "badge", "mark", Nothing,
     [](Ui& s) { s.high->sortingOrder(-1); }},
    {"NestedCanvasSortingOnItsOwn", kRight, "badge", "mark", NestedCanvasOnTheMark,
     [](Ui& s) { s.nested->overrideSorting(true); }},
    {"NestedCanvasLowered", kRight, "mark", "badge", NestedCanvasOnTheMarkSortingOnItsOwn,
     [](Ui& s) { s.nested->sortingOrder(0); }},
    {"NestedCanvasDestroyed", kRight, "mark", "badge", NestedCanvasOnTheMarkSortingOnItsOwn,
     [](Ui& s) { DestroyImmediate(s.nested); }},

    // Geometry.
    {"RectMovedAway", kCentre, "button", "floor", Nothing,
     [](Ui& s) {
       // The button is 100 high, so raised by 300 it covers y 790..890 and leaves the centre at
       // 540.
       RectOf(s.button).anchoredPosition({0, 300});
     }},
    {"RectMovedBack", kCentre, "floor", "button",
     [](Ui& s) {
       RectOf(s.button).anchoredPosition({500, 300});
     },
     [](Ui& s) { RectOf(s.button).anchoredPosition({}); }},
    {"RectShrunk",
     {1040, 540},
     "button",
     "floor",
     Nothing,
     [](Ui& s) {
       // At width 200 the button reaches x 1060 and covers 1040; at width 100 it ends at 1010.
       RectOf(s.button).sizeDelta({100, 100});
     }},
    {"ParentMoved", kCentre, "button", "floor", Nothing,
     [](Ui& s) {
       // The button's own values don't change here. It leaves the centre because its parent
       // carries it along.
       RectTransform::Of(*s.row).anchoredPosition({0, 300});
     }},
    {"TransformWrittenDirectly", kCentre, "button", "floor", Nothing,
     [](Ui& s) {
       // This bypasses the RectTransform setters, so the change has to be noticed from the
       // transform itself.
       s.button->transform().localPosition({0, 300, 0});
     }},
    {"ScaledToNothing", kCentre, "button", "floor", Nothing,
     [](Ui& s) {
       s.button->transform().localScale({0, 0, 1});
     }},
    // The canvas shrinks around the new screen centre (500, 500).
    {"ScreenResized",
     {500, 500},
     "floor",
     "button",
     Nothing,
     [](Ui&) { Device::SetScreenSize(1000, 1000); }},
    {"RectAbovePlainObjectMoved", kCentre, "pin", "button",
     [](Ui& s) {
       // The object between "frame" and "pin" has no rectangle of its own. Moving the frame must
       // still reach the pin through it, after which the button underneath is hit.
       s.other = &Box(s.low->gameObject(), "frame", {200, 100}).gameObject();
       GameObject& plain = GameObject::Create("plain", &s.other->transform());
       Picture(plain, "pin", {200, 100});
     },
     [](Ui& s) {
       RectTransform::Of(*s.other).anchoredPosition({0, 300});
     }},
    // Two halves of a 400 wide bar; the second takes it all once alone.
    {"ArrangedByAGroup",
     {860, 540},
     "one",
     "two",
     [](Ui& s) {
       // The bar spans x 760..1160, so "one" holds 760..960 and "two" the rest. With "one" hidden,
       // "two" widens to the whole bar and covers 860, but only if the raycast sees the new
       // arrangement rather than the old sizes.
       RectTransform& bar = Box(s.low->gameObject(), "bar", {400, 100});
       auto& g = bar.gameObject().AddComponent<HorizontalLayoutGroup>();
       g.childControlWidth(true);
       g.childControlHeight(true);
       s.image = &Picture(bar.gameObject(), "one", {10, 10});
       Picture(bar.gameObject(), "two", {10, 10});
     },
     [](Ui& s) { s.image->gameObject().SetActive(false); }},

    // Parents and sibling order.
    {"ReparentedIntoAHiddenObject", kCentre, "button", "floor",
     [](Ui& s) {
       // The drawer is inactive before the button arrives, so the button is switched off by its
       // new parent and not by a call on itself.
       s.other = &Box(s.low->gameObject(), "drawer", {200, 100}).gameObject();
       s.other->SetActive(false);
     },
     [](Ui& s) { s.button->transform().SetParent(&s.other->transform()); }},
    {"ReparentedOntoTheHighCanvas", kRight, "badge", "mark", Nothing,
     [](Ui& s) { s.mark->transform().SetParent(&s.high->transform()); }},
    {"MovedAboveItsSibling", kCentre, "button", "floor", Nothing,
     [](Ui& s) { s.floor->transform().SetAsLastSibling(); }},
    {"MovedBeneathItsSibling", kCentre, "floor", "button",
     [](Ui& s) { s.floor->transform().SetAsLastSibling(); },
     [](Ui& s) { s.floor->transform().SetAsFirstSibling(); }},
};

// Builds the same scene for every row of the table, so a case can destroy or move what it likes
// without affecting the next.
class RaycastSeesTest : public UiTest, public ::testing::WithParamInterface<Change> {
 protected:
  void SetUp() override {
    s.engine = &engine;
    s.low = &MakeCanvas("low", 0);
    s.high = &MakeCanvas("high", 1);
    // Creation order is draw order within a canvas: floor, row with its button, panel, mark.
    // Swapping these lines would change the expected hits.
    s.floor = &Picture(s.low->gameObject(), "floor", {1920, 1080}).gameObject();
    s.row = &Box(s.low->gameObject(), "row", {1920, 200}).gameObject();
    s.button = &Picture(*s.row, "button", {200, 100});
    s.panel = &Picture(s.low->gameObject(), "panel", {200, 100});
    // Lies exactly over the button, so it has to stay hidden until a case shows it.
    s.panel->gameObject().SetActive(false);
    s.mark = &Picture(s.low->gameObject(), "mark", {100, 100}, {400, 0});
    s.badge = &Picture(s.high->gameObject(), "badge", {100, 100}, {400, 0});
  }
  // Turns a miss into the word "nothing", so the table can state hits and misses alike as names.
  std::string TopAt(Vec2 at) {
    GameObject* hit = events->RaycastTop(at);
    return hit ? hit->name() : "nothing";
  }
  Ui s{};
};

TEST_P(RaycastSeesTest, TheChangeAtOnce) {
  const Change& c = GetParam();
  c.setup(s);
  engine.Step();
  // This raycast is more than a precondition: it fills the kept draw list that the change must
  // then outdate. No Step may come between the change and the next raycast, or a refresh by the
  // frame could hide a stale list.
  ASSERT_EQ(TopAt(c.at), c.before);
  c.change(s);
  EXPECT_EQ(TopAt(c.at), c.after);
  // The list of every hit agrees with the top one.
  std::vector<RaycastResult> all = events->RaycastAll(c.at);
  EXPECT_EQ(all.empty() ? "nothing" : all.front().gameObject->name(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Changes, RaycastSeesTest, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& info) {
                           return std::string(info.param.name);
                         });

// Hides its object when pressed.
struct HideOnPress : Component, IPointerDownHandler {
  // The log belongs to the test and is only pointed to, so it must outlive the component.
  explicit HideOnPress(std::vector<std::string>* log) : log_(log) {}
  void OnPointerDown(const PointerEventData&) override {
    log_->push_back(gameObject().name());
    gameObject().SetActive(false);
  }
  std::vector<std::string>* log_;
};

// Two fingers go down at the same point in one frame. The first press hides "over", so the second
// must land on "under"; a hit list shared by both presses would log "over" twice.
TEST_F(UiTest, APressThatHidesItsTargetIsSeenByTheNextPointerOfTheFrame) {
  std::vector<std::string> log;
  Canvas& canvas = MakeCanvas();
  // Made first and therefore behind, and large enough to be under the centre as well.
  MakeImage("under", canvas.gameObject(), {400, 400}).gameObject().AddComponent<HideOnPress>(&log);
  MakeImage("over", canvas.gameObject(), {200, 100}).gameObject().AddComponent<HideOnPress>(&log);
  Input::InjectPointerDown(1, kCentre);
  Input::InjectPointerDown(2, kCentre);
  engine.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"over", "under"}));
  // By now "under" has hidden itself too, yet the second pointer still counts as over the object
  // it hit during the frame.
  EXPECT_TRUE(events->IsPointerOverGameObject(2));
}

}  // namespace
}  // namespace platform
