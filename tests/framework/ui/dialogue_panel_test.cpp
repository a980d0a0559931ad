// Dialogue panels: the hidden start, the scale animation, the blocker's grace
// time, overlap by a higher ordered view; the pause panel with the pause
// manager, the back key and the screen's sleep; the settings panel's event.
#include "ui/dialogue_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/application_event_agent.h"
#include "core/pause_manager.h"
#include "platform/device/device.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "platform/ui/event_system.h"
#include "scenes/ads_link.h"
#include "tests/framework/common/framework_world.h"
#include "tests/framework/ui/recording_view.h"
#include "ui/ordered_views_manager.h"
#include "ui/pause_panel.h"
#include "ui/settings_panel.h"

namespace {

using Kelto::DialoguePanel;
using Kelto::OrderedViewsManager;
using Kelto::PauseManager;
using platform::Device;

// Panel object with a body and a blocker child, as the scenes build it.
template <class Panel>
Panel& MakePanel(bool links = false, bool disable_on_overlap = true) {
  // The children and fields are in place before the panel wakes, because the panel adds a click
  // handler to the blocker and hides both objects as it starts. The panel is fetched again from
  // the finished object, as `p` exists only inside the callback.
  auto& root = platform::GameObject::Instantiate("Panel", nullptr, [&](platform::GameObject& g) {
    auto& p = g.AddComponent<Panel>();
    auto& blocker = platform::GameObject::Create("Blocker", &g.transform());
    auto& body = platform::GameObject::Create("Body", &g.transform());
    p.pannel = &platform::RectTransform::Of(body);
    p.blocker = &blocker;
    p.contains_external_links = links;
    p.disable_on_overlap_view = disable_on_overlap;
  });
  return *root.template GetComponent<Panel>();
}

class DialoguePanelTest : public ::testing::Test {
 protected:
  DialoguePanelTest() : w(testing_support::Settled()) {}
  // Whether the body object is active, which can differ from `isVisible`: during the closing
  // animation the panel already counts as hidden while the body is still there, and a covered
  // panel can count as visible without its body.
  static bool BodyShown(const DialoguePanel& p) { return p.pannel->gameObject().activeSelf(); }
  static float Scale(const DialoguePanel& p) { return p.pannel->transform().localScale().x; }
  // Clicks the blocker object directly, without a screen position, so the result depends on the
  // panel's own handling and not on what lies under the pointer.
  void TapBlocker(DialoguePanel& p) { platform::EventSystem::Get().Click(*p.blocker); }
  testing_support::FrameworkWorld w;
};

TEST_F(DialoguePanelTest, StartsHiddenAndScalesInAndOutOnUnscaledTime) {
  DialoguePanel& p = MakePanel<DialoguePanel>();
  std::vector<bool> events;
  // Subscribed before the first step, because the panel hides itself at its start and reports that
  // as a change. This is the leading false in the list checked at the end.
  p.OnVisibleChanged += [&](bool v) { events.push_back(v); };
  w.Step();
  EXPECT_FALSE(p.isVisible());
  EXPECT_FALSE(BodyShown(p));
  EXPECT_FALSE(p.blocker->activeSelf());
  EXPECT_EQ(Scale(p), 0.0f);
  ASSERT_NE(p.blocker->GetComponent<Kelto::PointerClickHandler>(), nullptr);  // added

  platform::Time::timeScale(0);  // the game is paused: the panel still animates
  // No frame has run between this call and the checks below, so `isVisible` and the body change at
  // once and only the scale lags behind.
  p.ShowPannel(true, true);
  EXPECT_TRUE(p.isVisible());
  EXPECT_TRUE(BodyShown(p));  // objects first, then the scale grows
  EXPECT_LT(Scale(p), 1.0f);
  // The extra 0.05 seconds carry the animation past its end whatever the length of a frame, so the
  // scale can be compared with exactly 1.
  w.StepSeconds(p.anim_duration + 0.05f);
  EXPECT_EQ(Scale(p), 1.0f);

  p.TogglePannel();
  EXPECT_FALSE(p.isVisible());
  EXPECT_TRUE(BodyShown(p));  // the scale shrinks first, then the objects go
  w.StepSeconds(p.anim_duration + 0.05f);
  EXPECT_EQ(Scale(p), 0.0f);
  EXPECT_FALSE(BodyShown(p));
  EXPECT_EQ(events, (std::vector<bool>{false, true, false}));
  platform::Time::timeScale(1);
}

TEST_F(DialoguePanelTest, BlockerTapsDuringTheOpeningAreIgnored) {
  DialoguePanel& p = MakePanel<DialoguePanel>();
  w.Step();
  p.ShowPannel(true, true);
  // One frame after opening, the animation is still running and a tap on the blocker has no
  // effect. The same tap closes the panel once `anim_duration` has passed, so an early double tap
  // cannot close what it has just opened.
  w.Step();
  TapBlocker(p);
  EXPECT_TRUE(p.isVisible());
  w.StepSeconds(p.anim_duration + 0.05f);
  TapBlocker(p);
  EXPECT_FALSE(p.isVisible());
  w.StepSeconds(p.anim_duration + 0.05f);
  EXPECT_FALSE(p.blocker->activeSelf());
}

// What a panel does while a higher view covers it. With `disable_on_overlap` it closes for good
// and stays closed after the view has gone. Without it only the body is switched off, `isVisible`
// stays true, and the body returns when the view is removed.
struct OverlapCase {
  const char* name;
  bool disable_on_overlap;
  bool visible_while_covered;  // isVisible
  bool body_while_covered;
  bool body_after;  // once the higher view went
};

class DialoguePanelOverlapTest : public DialoguePanelTest,
                                 public ::testing::WithParamInterface<OverlapCase> {};

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of
// `OverlapCase`. Without it a failing case would be printed as raw bytes.
void PrintTo(const OverlapCase& c, std::ostream* os) {
  *os << c.name;
}

TEST_P(DialoguePanelOverlapTest, AHigherViewClosesOrHidesThePanel) {
  const OverlapCase& c = GetParam();
  DialoguePanel& p = MakePanel<DialoguePanel>(true, c.disable_on_overlap);
  w.Step();
  EXPECT_FALSE(OrderedViewsManager::Contains(&p));  // hidden panels are not registered
  p.ShowPannel(true, true);
  w.StepSeconds(0.5f);
  EXPECT_TRUE(OrderedViewsManager::Contains(&p));

  auto& window = testing_support::RecordingView::Make("Window");
  // Order 0 asks the manager for the next free order above the current top, which puts the window
  // over the panel without knowing the panel's own order.
  OrderedViewsManager::AddView(&window, 0);
  w.StepSeconds(0.5f);
  EXPECT_EQ(p.isVisible(), c.visible_while_covered);
  EXPECT_EQ(BodyShown(p), c.body_while_covered);

  OrderedViewsManager::RemoveView(&window);
  w.StepSeconds(0.5f);
  // One expected value serves three checks, because body, visibility and registration agree again
  // after the overlap: all true for "HidesOnly", all false for "Closes".
  EXPECT_EQ(BodyShown(p), c.body_after);
  EXPECT_EQ(p.isVisible(), c.body_after);
  EXPECT_EQ(OrderedViewsManager::Contains(&p), c.body_after);
}

// The case name becomes part of the test name, so it has to be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Cases, DialoguePanelOverlapTest,
                         ::testing::Values(OverlapCase{"Closes", true, false, false, false},
                                           OverlapCase{"HidesOnly", false, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialoguePanelTest, TheSettingsPanelNamesItsVisibilityEvent) {
  auto& p = MakePanel<Kelto::SettingsPanel>();
  std::vector<bool> shown;
  p.OnSettingsShown() += [&](bool v) { shown.push_back(v); };
  w.Step();
  p.OpenSettingsPannel();
  // The second call closes the panel again, so the method toggles. Together with the hide at the
  // start this gives false, true, false.
  p.OpenSettingsPannel();
  w.StepSeconds(0.5f);
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
}

class PausePanelTest : public DialoguePanelTest {
 protected:
  PausePanelTest() {
    // The timeout is set before the panel is made, since the panel remembers the value it finds as
    // its default and puts it back on closing. The base fixture has already built the world by
    // now.
    Device::sleepTimeout(30);
    panel = &MakePanel<Kelto::PausePanel>();
    w.Step();
  }
  Kelto::PausePanel* panel;
};

TEST_F(PausePanelTest, ShowsWhilePausedAndKeepsTheScreenAwake) {
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(panel->defaultSleepTimeout, 30);
  // The panel follows the pause manager's event within this call, so visibility and sleep timeout
  // can be checked without a step.
  PauseManager::SetPause(true);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(Device::sleepTimeout(), Device::kNeverSleep);
  w.StepSeconds(0.5f);
  EXPECT_EQ(Scale(*panel), 1.0f);  // animated while time stands still

  w.PressBack();  // toggles the pause off
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_FALSE(panel->isVisible());
  w.StepSeconds(0.5f);
  EXPECT_FALSE(BodyShown(*panel));
  EXPECT_EQ(Device::sleepTimeout(), 30);

  w.PressBack();  // and on again
  EXPECT_TRUE(PauseManager::IsPaused());
  EXPECT_TRUE(panel->isVisible());
}

TEST_F(PausePanelTest, ABlockerTapResumesAndGoingAwayLeavesTheGameUnpaused) {
  PauseManager::SetPause(true);
  // The wait takes the panel past the blocker's grace time. Without it the tap would be ignored
  // and the game would stay paused.
  w.StepSeconds(0.5f);
  TapBlocker(*panel);
  EXPECT_FALSE(PauseManager::IsPaused());

  PauseManager::SetPause(true);
  // Switching the panel's object off while paused also clears the pause. Switching it on again
  // therefore finds nothing to show, and only the next pause opens it.
  panel->gameObject().SetActive(false);
  EXPECT_FALSE(PauseManager::IsPaused());
  panel->gameObject().SetActive(true);  // follows the pause again
  EXPECT_FALSE(panel->isVisible());
  PauseManager::SetPause(true);
  EXPECT_TRUE(panel->isVisible());
  PauseManager::SetPause(false);
}

TEST_F(PausePanelTest, NotShownOverAFullScreenAdvertisement) {
  Kelto::SceneManagement::AdsLink::SetFullscreenVisible(true);
  // The pause comes while the advertisement flag is set, and the panel stays closed. Both are
  // reset at the end, the flag first.
  PauseManager::SetPause(true);
  EXPECT_FALSE(panel->isVisible());
  Kelto::SceneManagement::AdsLink::SetFullscreenVisible(false);
  PauseManager::SetPause(false);
}

TEST_F(PausePanelTest, AnApplicationPauseBecomesTheGamesPauseUnlessIgnored) {
  for (bool ignore : {true, false}) {
    SCOPED_TRACE(ignore ? "ignored" : "followed");
    panel->IgnoreApplicationPause(ignore);
    // Called for its side effect: the next line dereferences `Instance()`, so the agent has to be
    // there by then.
    Kelto::ApplicationEventAgent::OnPause();  // the agent exists
    Kelto::ApplicationEventAgent::Instance()->OnApplicationPause(true);
    w.Step();
    // The application comes back, yet the game stays paused when the panel follows application
    // pauses. Resuming is left to the player, and the loop clears the pause itself before its next
    // round.
    Kelto::ApplicationEventAgent::Instance()->OnApplicationPause(false);
    w.Step();
    EXPECT_EQ(PauseManager::IsPaused(), !ignore);
    EXPECT_EQ(panel->isVisible(), !ignore);
    PauseManager::SetPause(false);
  }
}

}  // namespace
