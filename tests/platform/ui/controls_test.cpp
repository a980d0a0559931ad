/*
 * Drives toggles, sliders, a scroll view and an input field from both sides, through setters
 * called in code and through injected pointer, text and key input, then compares their state and
 * the events they raised. Injected input takes effect when the engine steps, so a step comes
 * between an injection and its check, while values set from code are read back without one.
 * Pointer coordinates follow from the layout: a control with no offset is centred at (960, 540).
 * Handlers append to local vectors, which lets a test check the order and number of notifications
 * as well as the final value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/input_field.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "tests/platform/ui/ui_fixture.h"

namespace platform {
namespace {

using ControlsTest = UiTest;

TEST_F(ControlsTest, ToggleGroupKeepsExactlyOneOn) {
  Canvas& canvas = MakeCanvas();
  auto& group = canvas.gameObject().AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<std::string> changes;
  // The toggles sit side by side, centred at x 960, 1160 and 1360, so a tap can pick one of them.
  for (int i = 0; i < 3; ++i) {
    Image& img =
        MakeImage("t" + std::to_string(i), canvas.gameObject(), {100, 100}, {i * 200.0f, 0});
    Toggle& t = img.gameObject().AddComponent<Toggle>();
    t.group(&group);
    // The index is captured by value because the handler runs after the loop has moved on; the
    // vector is captured by reference so that all three toggles write to one ordered log.
    t.onValueChanged +=
        [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); };
    toggles.push_back(&t);
  }
  engine.Step();  // the group starts: the first toggle is switched on
  EXPECT_TRUE(toggles[0]->isOn());
  // Switching one toggle on makes the group switch the previous one off, within the same call and
  // without a step.
  toggles[2]->isOn(true);
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_EQ(group.ActiveToggles(), std::vector<Toggle*>{toggles[2]});
  // The one that is on cannot be switched off, by code or by a tap.
  toggles[2]->isOn(false);
  Tap({1360, 540});
  EXPECT_TRUE(toggles[2]->isOn());
  // The old toggle reports off before the new one reports on. The two refused attempts to switch
  // toggle 2 off leave no entry, so a refusal raises no event.
  EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+"}));

  group.allowSwitchOff(true);
  toggles[2]->isOn(false);
  EXPECT_FALSE(group.AnyTogglesOn());
}

// The mark's alpha is 0 as soon as it is assigned to a toggle that is off, before any frame has
// run. The tap point lies inside both the mark and the box around it, and the toggle on the parent
// box still receives the tap.
TEST_F(ControlsTest, ToggleCheckMarkFollowsTheState) {
  Canvas& canvas = MakeCanvas();
  Image& box = MakeImage("box", canvas.gameObject(), {100, 100});
  Image& mark = MakeImage("mark", box.gameObject(), {80, 80});
  Toggle& t = box.gameObject().AddComponent<Toggle>();
  t.graphic(&mark);
  EXPECT_EQ(mark.effectiveColor().a, 0);
  Tap({960, 540});
  EXPECT_TRUE(t.isOn());
  EXPECT_EQ(mark.effectiveColor().a, 1);
}

TEST_F(ControlsTest, SliderClampsAndRoundsItsValue) {
  Canvas& canvas = MakeCanvas();
  Slider& s =
      MakeImage("slider", canvas.gameObject(), {300, 20}).gameObject().AddComponent<Slider>();
  std::vector<float> seen;
  // Subscribed before the range is set, so an event raised by the range setters would show up as
  // an extra entry in the log.
  s.onValueChanged += [&](float v) { seen.push_back(v); };
  s.minValue(0);
  s.maxValue(3);
  struct Case {
    bool whole;
    float in, out;
  };
  // The cases run in order on one slider, and each result differs from the one before it, so each
  // assignment must raise exactly one event. Rounding and clamping combine in the last one: 9
  // becomes 3.
  const Case cases[] = {{false, 1.25f, 1.25f}, {false, -2, 0},  {false, 7, 3},
                        {true, 1.4f, 1},       {true, 1.6f, 2}, {true, 9, 3}};
  for (const Case& c : cases) {
    s.wholeNumbers(c.whole);
    s.value(c.in);
    EXPECT_EQ(s.value(), c.out) << c.in;
  }
  // The events carry the adjusted value, not the one passed in: -2 is reported as 0 and 1.6 as 2.
  // Changing wholeNumbers adds no entry, since the value at the switch is already the whole number
  // 3.
  EXPECT_EQ(seen, (std::vector<float>{1.25f, 0, 3, 1, 2, 3}));
  s.value(3);  // no change, no event
  EXPECT_EQ(seen.size(), 6u);
}

TEST_F(ControlsTest, SliderFollowsThePointer) {
  Canvas& canvas = MakeCanvas();
  RectTransform& area =
      MakeImage("slider", canvas.gameObject(), {300, 20}).rectTransform();  // x 810..1110
  Slider& s = area.gameObject().AddComponent<Slider>();
  Image& handle = MakeImage("handle", area.gameObject(), {20, 20});
  s.handleRect(&handle.rectTransform());
  s.maxValue(10);
  s.wholeNumbers(true);
  // The value comes from the place of the press within the width: (870 - 810) / 300 = 0.2, and 0.2
  // of the range 0 to 10 is 2. The press alone sets it, with no drag needed.
  Input::InjectPointerDown(1, {870, 540});  // 20 %
  engine.Step();
  EXPECT_EQ(s.value(), 2);
  Input::InjectPointerMove(1, {1035, 540});  // 75 % -> 7.5 rounds to 8
  engine.Step();
  EXPECT_EQ(s.value(), 8);
  // The handle is anchored at the rounded value, 8 / 10 = 0.8, not at the pointer's own 0.75.
  EXPECT_NEAR(handle.rectTransform().anchorMin().x, 0.8f, 1e-5f);
  // The pointer is now far right of the slider; the drag still holds it and the value stops at the
  // maximum.
  Input::InjectPointerMove(1, {2000, 540});
  engine.Step();
  EXPECT_EQ(s.value(), 10);
  Input::InjectPointerUp(1, {2000, 540});
  engine.Step();
}

class ScrollRectTest : public UiTest {
 protected:
  // A 400x300 viewport showing a 400x900 content pinned to its top.
  void SetUp() override {
    Canvas& canvas = MakeCanvas();
    Image& view = MakeImage("view", canvas.gameObject(), {400, 300});  // y 390..690
    scroll = &view.gameObject().AddComponent<ScrollRect>();
    content = &MakeRect("content", view.gameObject(), {0, 900});
    // Anchored across the full width of the view's top edge, so the width of 0 is relative to the
    // parent and yields 400. With the pivot at the top as well, anchoredPosition.y is 0 at the top
    // and grows as the list scrolls down.
    content->SetAnchors({0, 1}, {1, 1});
    content->pivot({0.5f, 1});
    scroll->content(content);
    scroll->horizontal(false);
    // Without inertia the content stays where a drag leaves it, which lets the tests expect exact
    // offsets after a release.
    scroll->inertia(false);
  }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

// The scrollable distance is 900 - 300 = 600, and the normalized position runs opposite to the
// offset: 1 is offset 0, 0 is offset 600, and 0.5 is 300.
TEST_F(ScrollRectTest, NormalizedPositionMapsToTheContentOffset) {
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);  // at the top
  scroll->verticalNormalizedPosition(0);
  EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3f);
  scroll->verticalNormalizedPosition(0.5f);
  EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3f);
  EXPECT_NEAR(scroll->normalizedPosition().y, 0.5f, 1e-4f);
}

TEST_F(ScrollRectTest, DraggingScrollsAndElasticReturnsInsideBounds) {
  Input::InjectPointerDown(1, {960, 500});
  engine.Step();
  // The content follows the pointer one to one inside the bounds: 700 - 500 = 200. The pointer
  // ends above the view's top edge at 690, which does not end the drag.
  Input::InjectPointerMove(1, {960, 700});
  engine.Step();
  EXPECT_NEAR(content->anchoredPosition().y, 200, 1e-3f);
  Input::InjectPointerUp(1, {960, 700});
  engine.Step();
  // Dragging down past the top overshoots elastically, then springs back.
  Input::InjectPointerDown(1, {960, 500});
  engine.Step();
  // The pointer moves 300 down from an offset of 200, so undamped movement would put the content
  // at -100.
  Input::InjectPointerMove(1, {960, 200});
  engine.Step();
  float y = content->anchoredPosition().y;
  EXPECT_LT(y, 0);
  EXPECT_GT(y, -100);  // damped: less than the 100 px overshoot of the pointer
  Input::InjectPointerUp(1, {960, 200});
  // The spring needs time to act, hence a full second of frames and a loose tolerance. It works
  // although inertia is off.
  engine.StepSeconds(1);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollRectTest, ClampedMovementNeverLeavesTheBounds) {
  scroll->movementType(ScrollRect::MovementType::Clamped);
  Input::InjectPointerDown(1, {960, 500});
  engine.Step();
  // A move of 1000 would pass the end of the content; clamping stops it at 600 within the same
  // frame, with no overshoot to spring back from.
  Input::InjectPointerMove(1, {960, 1500});
  engine.Step();
  EXPECT_NEAR(content->anchoredPosition().y, 600, 1e-3f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
  Input::InjectPointerUp(1, {960, 1500});
  engine.Step();
}

TEST_F(ControlsTest, InputFieldFiltersLimitsAndEndsEdits) {
  Canvas& canvas = MakeCanvas();
  Image& box = MakeImage("field", canvas.gameObject(), {300, 60});
  Text& label = MakeRect("label", box.gameObject(), {300, 60}).gameObject().AddComponent<Text>();
  InputField& field = box.gameObject().AddComponent<InputField>();
  field.textComponent(&label);
  field.contentType(InputField::ContentType::Pin);
  field.characterLimit(4);
  std::vector<std::string> ended;
  field.onEndEdit += [&](std::string s) { ended.push_back(s); };

  // Filtering comes before the limit: dropping the letter leaves 123456, which is cut to 1234.
  // Cutting first would leave 12a3 and then just 123. The label shows one asterisk per character
  // while text() returns the digits.
  field.text("12a3456");
  EXPECT_EQ(field.text(), "1234");
  EXPECT_EQ(label.text(), "****");

  field.text("");
  Tap({960, 540});
  EXPECT_TRUE(field.isFocused());
  // Typed input passes the same filter, so 5x8 becomes 58. Stepping before the key and again
  // before the next text fixes the order: backspace leaves 5, then 27 makes it 527.
  Input::InjectText("5x8");
  engine.Step();
  Input::InjectKey(KeyCode::Backspace, true);
  engine.Step();
  Input::InjectKey(KeyCode::Backspace, false);
  Input::InjectText("27");
  engine.Step();
  EXPECT_EQ(field.text(), "527");
  Tap({10, 10});  // a press elsewhere deselects
  EXPECT_FALSE(field.isFocused());
  // Losing focus reports the final text once. The two assignments from code above ended no edit
  // and so left no entry.
  EXPECT_EQ(ended, std::vector<std::string>{"527"});
}

}  // namespace
}  // namespace platform
