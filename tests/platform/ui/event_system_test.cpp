/*
 * Checks how injected pointer input is routed to UI objects: which graphic takes a press, when a
 * press counts as a click, and when it turns into a drag. Buttons append their names to the
 * fixture's clicks, and handler components append to its log, so a test compares whole sequences
 * and would notice an extra, missing or misplaced event. Tests that overlap objects place them at
 * the same point, leaving sorting, sibling order or blocking flags to decide which one responds.
 * Each injected pointer change is followed by its own engine step, which makes it a separate
 * frame.
 */
#include "platform/ui/event_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_handlers.h"
#include "tests/platform/ui/ui_fixture.h"

namespace platform {
namespace {

// Records the pointer events it receives.
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
  // The log is borrowed, not owned, and must outlive the component. Several recorders could share
  // one, since each entry starts with the object's name.
  explicit Recorder(std::vector<std::string>* log) : log_(log) {}
  void OnPointerDown(const PointerEventData&) override { Note("down"); }
  void OnPointerUp(const PointerEventData&) override { Note("up"); }
  void OnPointerClick(const PointerEventData&) override { Note("click"); }
  void OnBeginDrag(const PointerEventData&) override { Note("begin"); }
  void OnDrag(const PointerEventData& d) override {
    // The delta is cut to a whole number to keep the entries easy to compare; the vertical part is
    // not recorded.
    Note("drag " + std::to_string(int(d.delta.x)));
  }
  void OnEndDrag(const PointerEventData&) override { Note("end"); }
  void Note(const std::string& what) { log_->push_back(gameObject().name() + " " + what); }
  std::vector<std::string>* log_;
};

class EventSystemTest : public UiTest {
 protected:
  // A 200x100 button at the centre of the screen.
  Button& MakeButton(GameObject& parent, const std::string& name = "button", Vec2 pos = {}) {
    Image& img = MakeImage(name, parent, {200, 100}, pos);
    Button& b = img.gameObject().AddComponent<Button>();
    // The name is copied into the handler because the parameter may refer to a temporary, such as
    // the default argument, that is gone by the time a click arrives.
    b.onClick += [this, name] { clicks.push_back(name); };
    return b;
  }
  std::vector<std::string> clicks;
  std::vector<std::string> log;
};

TEST_F(EventSystemTest, TapOnAButtonClicksIt) {
  Canvas& canvas = MakeCanvas();
  MakeButton(canvas.gameObject());
  Tap({960, 540});
  EXPECT_EQ(clicks, std::vector<std::string>{"button"});
  // The button covers x 860 to 1060, so this point misses it, and the count must stay at one.
  Tap({500, 540});  // beside it
  EXPECT_EQ(clicks.size(), 1u);
}

// A click needs the release to land on the pressed button too. No move is injected here: the
// release itself carries the new position.
TEST_F(EventSystemTest, ReleasingElsewhereDoesNotClick) {
  Canvas& canvas = MakeCanvas();
  MakeButton(canvas.gameObject());
  Input::InjectPointerDown(1, {960, 540});
  engine.Step();
  Input::InjectPointerUp(1, {100, 100});
  engine.Step();
  EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, NonInteractableButtonsDoNotClick) {
  Canvas& canvas = MakeCanvas();
  Button& b = MakeButton(canvas.gameObject());
  b.interactable(false);
  Tap({960, 540});
  // The button's own flag is restored first, so the second tap can be stopped by nothing but the
  // group. That group sits on the canvas, which shows that the setting reaches descendants.
  b.interactable(true);
  canvas.gameObject().AddComponent<CanvasGroup>().interactable(false);
  Tap({960, 540});
  EXPECT_TRUE(clicks.empty());
}

// All three buttons lie under the same point. The canvas created last and the button created last
// are both different from the expected one, so creation order cannot produce the right answer by
// chance.
TEST_F(EventSystemTest, TopMostGraphicTakesThePointer) {
  Canvas& low = MakeCanvas("low", 5);
  Canvas& high = MakeCanvas("high", 10);
  // Created later but sorting lower: must stay beneath.
  Canvas& later_low = MakeCanvas("later_low", 0);
  MakeButton(later_low.gameObject(), "later_low");
  MakeButton(high.gameObject(), "high");
  MakeButton(low.gameObject(), "low");
  Tap({960, 540});
  EXPECT_EQ(clicks, std::vector<std::string>{"high"});

  // Within one canvas the later sibling is on top.
  clicks.clear();
  // Sorts above the three earlier canvases, whose buttons are still under the tap point and would
  // otherwise compete.
  Canvas& top = MakeCanvas("top", 20);
  MakeButton(top.gameObject(), "first");
  MakeButton(top.gameObject(), "second");
  Tap({960, 540});
  EXPECT_EQ(clicks, std::vector<std::string>{"second"});
}

TEST_F(EventSystemTest, NonBlockingGroupsLetPointersThrough) {
  Canvas& below = MakeCanvas("below", 0);
  Canvas& above = MakeCanvas("above", 1);
  MakeButton(below.gameObject(), "below");
  Button& cover = MakeButton(above.gameObject(), "cover");
  auto& group = cover.gameObject().AddComponent<CanvasGroup>();
  group.blocksRaycasts(false);
  Tap({960, 540});
  // Blocking is switched back on so that the middle tap proves the cover can take the pointer, and
  // so that the last tap depends on the raycast target flag alone.
  group.blocksRaycasts(true);
  Tap({960, 540});
  // A graphic that is not a raycast target lets pointers through as well.
  cover.gameObject().GetComponent<Image>()->raycastTarget(false);
  Tap({960, 540});
  EXPECT_EQ(clicks, (std::vector<std::string>{"below", "cover", "below"}));
}

TEST_F(EventSystemTest, PointerOverUiIsReportedForTheCollidersOfTheSameFrame) {
  Canvas& canvas = MakeCanvas();
  // A plain image without any handler is enough to count as UI under the pointer.
  MakeImage("panel", canvas.gameObject(), {200, 100});
  bool over_during_press = false;
  // The query runs inside the frame that delivers the press, as game code reading input would.
  // Checking after the step alone would not show whether the answer was ready in time.
  engine.AddHandler(FramePhase::Input, [&] {
    if (Input::touchCount() > 0) over_during_press = events->IsPointerOverGameObject(1);
  });
  Input::InjectPointerDown(1, {960, 540});
  engine.Step();
  EXPECT_TRUE(over_during_press);
  // The press began over UI: still reported after moving off it.
  Input::InjectPointerMove(1, {10, 10});
  engine.Step();
  EXPECT_TRUE(events->IsPointerOverGameObject(1));
  Input::InjectPointerUp(1, {10, 10});
  engine.Step();
  // The release ends the hold that the press had on the UI, and the pointer is now over empty
  // space.
  EXPECT_FALSE(events->IsPointerOverGameObject(1));

  // Pressing at the same empty point with another pointer gives false, so the earlier true came
  // from where the first press began and not from this position.
  Input::InjectPointerDown(2, {10, 10});
  engine.Step();
  EXPECT_FALSE(events->IsPointerOverGameObject(2));
}

TEST_F(EventSystemTest, DragSequenceStartsPastTheThreshold) {
  Canvas& canvas = MakeCanvas();
  Image& img = MakeImage("item", canvas.gameObject(), {200, 100});
  img.gameObject().AddComponent<Recorder>(&log);
  Input::InjectPointerDown(1, {960, 540});
  engine.Step();
  // Five pixels from the press, so nothing is logged, yet the position is remembered and shapes
  // the next delta.
  Input::InjectPointerMove(1, {965, 540});  // below the 10 px threshold
  engine.Step();
  // Now 20 pixels from the press, so the drag begins, and the first drag event follows in the same
  // frame. Its delta counts from the previous position, 980 - 965 = 15, not from the press.
  Input::InjectPointerMove(1, {980, 540});
  engine.Step();
  Input::InjectPointerMove(1, {1000, 540});
  engine.Step();
  Input::InjectPointerUp(1, {1000, 540});
  engine.Step();
  // The drag handler is also the press handler: its click still comes.
  EXPECT_EQ(log, (std::vector<std::string>{"item down", "item begin", "item drag 15",
                                           "item drag 20", "item up", "item click", "item end"}));
}

TEST_F(EventSystemTest, DragOfAParentCancelsTheChildsClick) {
  Canvas& canvas = MakeCanvas();
  // A list that only drags, holding a button.
  struct DragOnly : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    explicit DragOnly(std::vector<std::string>* l) : l_(l) {}
    void OnBeginDrag(const PointerEventData&) override { l_->push_back("begin"); }
    // Left out of the log on purpose of the comparison, which then needs just the start and the
    // end of the drag.
    void OnDrag(const PointerEventData&) override {}
    void OnEndDrag(const PointerEventData&) override { l_->push_back("end"); }
    std::vector<std::string>* l_;
  };
  Image& list = MakeImage("list", canvas.gameObject(), {400, 400});
  list.gameObject().AddComponent<DragOnly>(&log);
  MakeButton(list.gameObject(), "entry");
  // The press lands on the button, which has no drag handler, so the drag goes to the list that
  // contains it.
  Input::InjectPointerDown(1, {960, 540});
  engine.Step();
  // Sixty pixels up, well past the threshold and also outside the button, whose top edge is at
  // 590.
  Input::InjectPointerMove(1, {960, 600});
  engine.Step();
  // The release returns to the button, where a press without a drag would have clicked. The
  // missing click is therefore due to the drag having gone to another object.
  Input::InjectPointerUp(1, {960, 540});
  engine.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "end"}));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, ClickAutomationNeedsNoGeometry) {
  Canvas& canvas = MakeCanvas();
  Button& b = MakeButton(canvas.gameObject(), "far", {5000, 5000});
  // Click addresses the object directly and takes effect at once: the button lies far off the
  // screen, and no pointer or step is involved.
  events->Click(b.gameObject());
  EXPECT_EQ(clicks, std::vector<std::string>{"far"});
  b.gameObject().SetActive(false);
  // An inactive object ignores the call, so the count stays at one.
  events->Click(b.gameObject());
  EXPECT_EQ(clicks.size(), 1u);
}

}  // namespace
}  // namespace platform
