// The build's service window templates driven by the framework's windows and
// real taps on the service canvas.
#include "content/kit/warning_panel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/build_templates.h"
#include "content/kit/no_internet_picture.h"
#include "content/kit/service_message.h"
#include "core/service_container.h"
#include "platform/object/game_object.h"
#include "platform/render/sprite.h"
#include "platform/resources/resources.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "tests/framework/common/framework_world.h"
#include "ui/service_message.h"
#include "ui/warning_panel.h"

namespace {

using Kelto::WarningPanel;
using platform::GameObject;
using platform::Vec2;
using testing_support::FrameworkWorld;
using testing_support::Settled;

// Each test gets a fresh fixture. The member w is built before the constructor body runs, so the
// framework world is already up when the templates are registered.
class WarningPanelTemplateTest : public ::testing::Test {
 protected:
  WarningPanelTemplateTest() { content::RegisterTemplates(); }

  // The result goes straight to TapScreen as a screen position. The object must have a
  // RectTransform, since the lookup is dereferenced unchecked.
  static Vec2 CenterOf(GameObject& o) {
    return o.GetComponent<platform::RectTransform>()->worldRect().center();
  }
  static float Alpha(WarningPanel* window) {
    return window->gameObject().GetComponent<platform::CanvasGroup>()->alpha();
  }

  FrameworkWorld w{Settled()};
};

TEST_F(WarningPanelTemplateTest, EveryFieldIsWiredAndOnlyTheBodyShowsAtFirst) {
  WarningPanel* window = WarningPanel::Show(true, false);
  ASSERT_FALSE(window->is_empty_template);
  // A hard assert, because the checks below dereference these fields and a null one would crash
  // the test instead of failing it.
  ASSERT_TRUE(window->animator && window->panel && window->tigle_text && window->warning_text &&
              window->toggle && window->toggle_text && window->image && window->process_indicator &&
              window->accept_button && window->cancel_button);
  EXPECT_TRUE(window->panel->gameObject().activeSelf());
  for (GameObject* part :
       {&window->tigle_text->gameObject(), &window->warning_text->gameObject(),
        &window->toggle->gameObject(), &window->image->gameObject(),
        &window->process_indicator->gameObject(), &window->accept_button->gameObject(),
        &window->cancel_button->gameObject()}) {
    // Asks for the part's own flag, so a part left switched on is caught whatever the state of its
    // parents.
    EXPECT_FALSE(part->activeSelf()) << part->name();
  }
}

TEST_F(WarningPanelTemplateTest, ItPopsInAndOutOnRealTime) {
  WarningPanel* window = WarningPanel::Show("Hello", true, false);
  // Watches the window without relying on the raw pointer, which must not be used once the closing
  // animation has ended and the window is destroyed.
  const platform::Ref<WarningPanel> ref = window;
  w.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(Alpha(window), 1);
  EXPECT_FLOAT_EQ(window->panel->transform().localScale().x, 1);
  window->HideMessage();
  // Lands in the middle of the closing animation: 0.15 s after the hide the window still exists,
  // but has begun to fade and shrink. The further 0.5 s below takes it past the end, 0.65 s after
  // the hide.
  w.StepSeconds(0.15f);
  EXPECT_LT(Alpha(window), 0.9f);
  EXPECT_LT(window->panel->transform().localScale().x, 1);
  w.StepSeconds(0.5f);
  EXPECT_FALSE(ref);
}

struct TapCase {
  const char* name;
  bool above_fade;
};

TEST_F(WarningPanelTemplateTest, ATapBesideTheBodyClosesAndATapOnItDoesNot) {
  // Beneath the fade too: a clear fade screen lets the taps through.
  for (const TapCase c : {TapCase{"above the fade", true}, TapCase{"beneath the fade", false}}) {
    SCOPED_TRACE(c.name);
    // The callback is empty, so closing the window is the one effect of the tap that this test
    // looks at.
    WarningPanel* window = WarningPanel::Show("Tap", c.above_fade, true)->OnFadeClick({}, true);
    // Lets the opening animation finish, so that the body is at full scale when its centre is
    // measured and tapped. The pop-in test above expects alpha and scale to be 1 after the same
    // half second.
    w.StepSeconds(0.5f);
    w.TapScreen(CenterOf(window->panel->gameObject()));
    EXPECT_TRUE(WarningPanel::IsShown());
    // A point near the screen's corner, away from the body in the middle. It has to stay outside
    // the body if the template grows.
    w.TapScreen({60, 60});
    EXPECT_FALSE(WarningPanel::IsShown());
    // IsShown already answers false while the old window may still be animating out. A full second
    // outlasts that, so the next round starts without a leftover window on the canvas.
    w.StepSeconds(1);
  }
}

TEST_F(WarningPanelTemplateTest, ALoneButtonSitsInTheMiddleAndTakesARealTap) {
  int accepted = 0;
  // Only the accept button is asked for. The template has a cancel button too, so the accept
  // button must be centred for the case where it stands alone.
  WarningPanel* window =
      WarningPanel::Show("Ok?", true, false)->OnAccept([&] { ++accepted; }, true);
  w.StepSeconds(0.5f);
  const Vec2 button = CenterOf(window->accept_button->gameObject());
  EXPECT_NEAR(button.x, CenterOf(window->panel->gameObject()).x, 1);
  w.TapScreen(button);
  EXPECT_EQ(accepted, 1);
  EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(WarningPanelTemplateTest, TheNoConnectionNoticeShowsTheNointernetPicture) {
  platform::SpritePtr sprite = platform::Resources::Load<platform::Sprite>("Nointernet");
  ASSERT_TRUE(sprite);
  ASSERT_TRUE(sprite->pixels());
  // Rules out an empty or tiny picture, which would satisfy the two asserts above.
  EXPECT_GT(sprite->rect().width, 100);
  WarningPanel* window = WarningPanel::ShowNoConnection(true, false);
  // Compares with the sprite loaded above, so the window must show that same resource and not
  // merely some picture.
  EXPECT_EQ(window->image->sprite(), sprite);
  EXPECT_TRUE(window->image->gameObject().activeSelf());
}

TEST_F(WarningPanelTemplateTest, TheServiceMessageShowsItsTextAndTakesNoTaps) {
  Kelto::ServiceMessage* message = Kelto::ServiceMessage::Show("1/2 Kb");
  ASSERT_FALSE(message->is_empty_template);
  EXPECT_EQ(message->message->text(), "1/2 Kb");
  // A single graphic that still accepts raycasts would swallow taps meant for the controls under
  // the message, so the whole subtree is checked.
  for (const platform::Graphic* g :
       message->gameObject().GetComponentsInChildren<platform::Graphic>()) {
    EXPECT_FALSE(g->raycastTarget());
  }
}

}  // namespace
