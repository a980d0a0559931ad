// Tap, button and toggle components; the pause buttons; the canvas blocker;
// ordered scene objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pause_manager.h"
#include "platform/object/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "tests/framework/common/framework_world.h"
#include "tests/framework/ui/recording_view.h"
#include "ui/button_click_handler.h"
#include "ui/canvas_blocker.h"
#include "ui/ordered_scene_object.h"
#include "ui/ordered_views_manager.h"
#include "ui/pause_button.h"
#include "ui/pointer_click_base.h"

namespace {

using namespace Kelto;
using platform::GameObject;

// Clicks the object directly and skips the raycast, so these tests need no canvas or screen
// position.
void Tap(GameObject& o) {
  platform::EventSystem::Get().Click(o);
}

class InputComponentsTest : public ::testing::Test {
 protected:
  InputComponentsTest() : w(testing_support::Settled()) {}
  testing_support::FrameworkWorld w;
};

TEST_F(InputComponentsTest, ATapReachesTheHandlerOnlyWhileItsControlIsInteractable) {
  struct Case {
    const char* name;
    bool with_control;
    bool interactable;
    int clicks;
  };
  // In the first case `interactable` has no effect, because no button is added to carry it.
  for (const Case& c : {Case{"no control", false, true, 1}, Case{"interactable", true, true, 1},
                        Case{"not interactable", true, false, 0}}) {
    SCOPED_TRACE(c.name);
    // The button comes before the handler, so the control and its interactable state are already
    // there when the handler is added.
    GameObject& o = GameObject::Instantiate("Tap", nullptr, [&](GameObject& g) {
      if (c.with_control) g.AddComponent<platform::Button>().interactable(c.interactable);
      g.AddComponent<PointerClickHandler>();
    });
    int clicks = 0;
    o.GetComponent<PointerClickHandler>()->OnClick(
        [&](const platform::PointerEventData&) { ++clicks; });
    Tap(o);
    EXPECT_EQ(clicks, c.clicks);
  }
}

class CountingButton : public ButtonClickHandler {
 public:
  int clicks = 0;
  void OnButtonClick() override { ++clicks; }
};

// Keeps each reported value in order, so a repeated or missing change shows up in the list and not
// just the final state.
class RecordingToggle : public ToggleButton {
 public:
  std::vector<bool> values;
  void OnValueChanged(bool value) override { values.push_back(value); }
};

TEST_F(InputComponentsTest, ButtonAndToggleComponentsListenToTheirControlAndCentreThePivot) {
  GameObject& b = GameObject::Instantiate("Button", nullptr, [](GameObject& g) {
    // The size and position make the pivot correction visible. Moving the pivot from (0, 0) to
    // (0.5, 0.5) shifts it by half of 200 by 100, so the anchored position has to go from (10, 20)
    // to (110, 70) for the rectangle to stay where it is.
    auto& rect = platform::RectTransform::Of(g);
    rect.sizeDelta({200, 100});
    rect.pivot({0, 0});
    rect.anchoredPosition({10, 20});
    g.AddComponent<CountingButton>();  // no button yet: one is added
  });
  auto& handler = *b.GetComponent<CountingButton>();
  ASSERT_TRUE(handler.button);
  EXPECT_EQ(handler.rectTransform->pivot(), (platform::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(handler.rectTransform->anchoredPosition(), (platform::Vec2{110, 70}));  // not moved
  Tap(b);
  EXPECT_EQ(handler.clicks, 1);

  GameObject& t = GameObject::Instantiate("Toggle", nullptr, [](GameObject& g) {
    g.AddComponent<platform::Toggle>();
    // This toggle has no rectangle set up, so centring is turned off before the component wakes.
    g.AddComponent<RecordingToggle>().center_pivot = false;
  });
  auto& toggle = *t.GetComponent<RecordingToggle>();
  Tap(t);
  // Changing the value from code reports to the component just as a tap does: the tap turns the
  // toggle on, and this call turns it off again.
  toggle.SetToggle(false);
  EXPECT_EQ(toggle.values, (std::vector<bool>{true, false}));
}

TEST_F(InputComponentsTest, PauseButtonsSetAndTogglePause) {
  GameObject& on = GameObject::Instantiate(
      "Pause", nullptr, [](GameObject& g) { g.AddComponent<PauseButton>().pause = true; });
  GameObject& off = GameObject::Instantiate(
      "Resume", nullptr, [](GameObject& g) { g.AddComponent<PauseButton>().pause = false; });
  GameObject& toggle = GameObject::Instantiate(
      "Toggle", nullptr, [](GameObject& g) { g.AddComponent<PauseToggleButton>(); });
  Tap(on);
  EXPECT_TRUE(PauseManager::IsPaused());
  // A second tap on the same button leaves the game paused: `PauseButton` sets the state given by
  // its field, while `PauseToggleButton` further down flips whatever state it finds.
  Tap(on);
  EXPECT_TRUE(PauseManager::IsPaused());
  Tap(off);
  EXPECT_FALSE(PauseManager::IsPaused());
  Tap(toggle);
  EXPECT_TRUE(PauseManager::IsPaused());
  Tap(toggle);
  EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(InputComponentsTest, TheCanvasBlockerTellsLockAndTaps) {
  std::vector<std::string> events;
  // The events belong to the class and not to one blocker, so a listener can be attached before
  // any blocker exists. It has to be, because "lock" is reported as soon as the component is
  // added. Switching the object off reports "free".
  CanvasBlocker::OnCanvasLocked += [&](bool locked) { events.push_back(locked ? "lock" : "free"); };
  CanvasBlocker::OnClick += [&] { events.push_back("tap"); };
  GameObject& o = GameObject::Create("Blocker");
  o.AddComponent<CanvasBlocker>();
  Tap(o);
  o.SetActive(false);
  EXPECT_EQ(events, (std::vector<std::string>{"lock", "tap", "free"}));
}

TEST_F(InputComponentsTest, OrderedSceneObjectsFollowTheManagerOnceItSpoke) {
  std::vector<std::string> events;
  auto make = [&](const std::string& name) -> OrderedSceneObject& {
    GameObject& o = GameObject::Instantiate(name, nullptr, [&](GameObject& g) {
      auto& v = g.AddComponent<OrderedSceneObject>();
      // The listeners are attached before the object wakes, otherwise its first "shown" would be
      // missed. `name` is copied because the listener outlives the call to `make`, while `events`
      // lives as long as the test and is taken by reference.
      v.OnShown += [&events, name] { events.push_back(name + " shown"); };
      v.OnHide += [&events, name] { events.push_back(name + " hidden"); };
    });
    return *o.GetComponent<OrderedSceneObject>();
  };
  OrderedSceneObject& a = make("A");
  OrderedSceneObject& b = make("B");
  // Waking registers each object with the next order, 1 for A and 2 for B. B is now the top view,
  // so the manager hides A by switching its object off.
  EXPECT_EQ(testing_support::ViewList(), (std::vector<std::string>{"B:2", "A:1"}));
  EXPECT_FALSE(a.gameObject().activeSelf());
  EXPECT_TRUE(a.ignoreNext);

  // B's own disable no longer unregisters it: the manager controls it.
  b.gameObject().SetActive(false);
  EXPECT_EQ(testing_support::ViewList(), (std::vector<std::string>{"B:2", "A:1"}));
  // Destroying B does unregister it, even though switching it off did not, and A comes back as the
  // top view.
  platform::DestroyImmediate(&b.gameObject());
  EXPECT_TRUE(a.gameObject().activeSelf());
  EXPECT_EQ(testing_support::ViewList(), (std::vector<std::string>{"A:1"}));
  // There is no "B hidden" entry: neither switching B off from outside nor destroying it counts as
  // a hide by the manager.
  EXPECT_EQ(events, (std::vector<std::string>{"A shown", "B shown", "A hidden", "A shown"}));
}

}  // namespace
