/*
 * Drives a sliding panel frame by frame in a started UI world and checks its position, arrow,
 * toggles and list scrolling. MakePanel builds the hierarchy while it is inactive, activates it
 * and steps one frame, after which the panel has found its parts. A call to ShowMenu flips the
 * target between shown and hidden at once, but the movement itself needs stepped frames. The local
 * y runs from 0 when hidden to 300, the panel's height, when shown.
 */
#include "localization/sliding_panel.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "tests/framework/localization/localized_ui_world.h"

namespace {

using Kelto::Language;
using Kelto::Localization::LangToggle;
using Kelto::Localization::SlidingPanel;
using platform::LogLevel;
using platform::Vec3;
using testing_support::LocalizedUiWorld;

constexpr float kEps = 1e-3f;

// Borrowed pointers to objects of the UI world, so they must not be used after it is gone. The
// scroll pointer is null for a panel made without a list.
struct PanelParts {
  SlidingPanel* panel;
  platform::ScrollRect* scroll;
  platform::RectTransform* arrow;
};

// A 400x300 panel sliding up by its height, with a vertical list of
// toggles for `langs` and an arrow.
PanelParts MakePanel(LocalizedUiWorld& ui, const std::vector<Language>& langs,
                     bool with_list = true) {
  platform::GameObject& go = ui.Rect("Panel", ui.Canvas(), {400, 300}).gameObject();
  // Kept inactive until the children, direction and arrow are set, so that the panel does not
  // initialise with half of its parts.
  go.SetActive(false);
  platform::ScrollRect* scroll = nullptr;
  if (with_list) {
    platform::GameObject& view = ui.Rect("View", go, {400, 100}).gameObject();
    view.AddComponent<platform::Image>();
    scroll = &view.AddComponent<platform::ScrollRect>();
    // Taller than the view whatever the count, so that every position shows.
    platform::RectTransform& content = ui.Rect("Content", view, {0, 100.0f * langs.size() + 200});
    // Anchored along the view's top edge, so a width of 0 means as wide as the view. For two
    // toggles the height is 100 * 2 + 200 = 400 against a view of 100.
    content.SetAnchors({0, 1}, {1, 1});
    content.pivot({0.5f, 1});
    scroll->content(&content);
    scroll->horizontal(false);
    // Without inertia the list does not drift on by itself after a position is set.
    scroll->inertia(false);
    for (Language l : langs) {
      platform::GameObject& t =
          ui.Rect(std::string(Kelto::ToString(l)), content.gameObject(), {100, 100}).gameObject();
      t.AddComponent<platform::Toggle>();
      t.AddComponent<LangToggle>().lang = l;
    }
  }
  platform::RectTransform& arrow = ui.Rect("Arrow", go, {20, 20});
  auto& panel = go.AddComponent<Kelto::Linker::SlidingPanel>();
  panel.slide_direction = {0, 1};
  panel.Rotator = &arrow;
  go.SetActive(true);
  ui.world().Step();  // first frame: Init
  return {&panel, scroll, &arrow};
}

TEST(SlidingPanel, StartsHiddenWithItsActiveToggles) {
  LocalizedUiWorld ui;
  // German is not among the world's available languages, English and Russian, so two toggles
  // remain and Russian moves up to index 1.
  PanelParts p = MakePanel(ui, {Language::English, Language::German, Language::Russian});
  // MakePanel leaves Slider unset, and the panel then slides its own transform.
  EXPECT_EQ(p.panel->Slider.get(), &platform::RectTransform::Of(p.panel->gameObject()));
  EXPECT_EQ(p.panel->scroller.get(), p.scroll) << "found among the children";
  ASSERT_EQ(p.panel->children.size(), 2u) << "the German toggle switched itself off";
  EXPECT_EQ(p.panel->children[1]->lang, Language::Russian);
  EXPECT_FALSE(p.panel->sliderShown);
  EXPECT_FALSE(p.panel->isMoving);
  const Vec3 at = p.panel->transform().localPosition();
  EXPECT_NEAR(at.x, 0, kEps);
  EXPECT_NEAR(at.y, 0, kEps);
}

TEST(SlidingPanel, SlidesAndTurnsTheArrowOverItsDuration) {
  LocalizedUiWorld ui;
  PanelParts p = MakePanel(ui, {Language::English, Language::Russian});
  p.panel->ShowMenu();
  EXPECT_TRUE(p.panel->sliderShown);
  EXPECT_TRUE(p.panel->isMoving);
  ui.world().StepSeconds(0.25f);
  const float half = p.panel->transform().localPosition().y;
  // The wide bounds only require the panel to be on its way; they do not fix the easing curve. The
  // move must be over by 0.25 + 0.4 = 0.65 seconds.
  EXPECT_GT(half, 10);
  EXPECT_LT(half, 290);
  ui.world().StepSeconds(0.4f);
  EXPECT_FALSE(p.panel->isMoving);
  EXPECT_NEAR(p.panel->transform().localPosition().y, 300, kEps);
  EXPECT_NEAR(p.arrow->transform().rawLocalEulerAngles().z, 180, kEps);

  p.panel->ShowMenu();
  ui.world().StepSeconds(0.7f);
  EXPECT_FALSE(p.panel->sliderShown);
  EXPECT_NEAR(p.panel->transform().localPosition().y, 0, kEps);
  EXPECT_NEAR(p.arrow->transform().rawLocalEulerAngles().z, 0, kEps);
}

TEST(SlidingPanel, PressingDuringAMoveReversesFromWhereItIs) {
  LocalizedUiWorld ui;
  PanelParts p = MakePanel(ui, {Language::English});
  p.panel->ShowMenu();
  ui.world().StepSeconds(0.2f);
  const float reached = p.panel->transform().localPosition().y;
  p.panel->ShowMenu();
  // The target flips at once, while the panel is still part of the way up.
  EXPECT_FALSE(p.panel->sliderShown);
  ui.world().Step();
  // One frame later the panel is already below the point it had reached, so the way back starts
  // there and not at 300.
  EXPECT_LT(p.panel->transform().localPosition().y, reached);
  ui.world().StepSeconds(0.6f);
  EXPECT_FALSE(p.panel->isMoving);
  EXPECT_NEAR(p.panel->transform().localPosition().y, 0, kEps);
}

TEST(SlidingPanel, OpeningScrollsToTheCurrentLanguage) {
  struct Case {
    std::vector<Language> langs;
    Language current;
    float vertical;  // 1 - i / (count - 1); one toggle: position 1
  };
  // With two toggles Russian has index 1 and gives 1 - 1/1 = 0, while English has index 0 and
  // gives 1. For a single toggle count - 1 is 0, so the formula cannot be used and 0 is expected.
  const std::vector<Case> cases = {
      {{Language::English}, Language::English, 0.0f},
      {{Language::English, Language::Russian}, Language::Russian, 0.0f},
      {{Language::English, Language::Russian}, Language::English, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Kelto::ToString(c.current)) + " of " + std::to_string(c.langs.size()));
    LocalizedUiWorld ui;
    if (c.current != Language::English) ui.SwitchTo(c.current);
    PanelParts p = MakePanel(ui, c.langs);
    // Starts in the middle, so that neither 0 nor 1 can be met by a list that was never scrolled.
    p.scroll->verticalNormalizedPosition(0.5f);
    p.panel->ShowMenu();
    ui.world().Step(2);
    EXPECT_NEAR(p.scroll->verticalNormalizedPosition(), c.vertical, 1e-3f);
  }
}

TEST(SlidingPanel, WithoutAScrollViewItWarnsAndStillSlides) {
  LocalizedUiWorld ui;
  PanelParts p = MakePanel(ui, {}, false);
  // The warning comes from the frame that MakePanel steps, so it is there before the menu is
  // opened.
  EXPECT_TRUE(ui.world().log().Contains("SlidingPanel have no ScrollRect in childrens"));
  p.panel->ShowMenu();
  ui.world().StepSeconds(0.7f);
  EXPECT_NEAR(p.panel->transform().localPosition().y, 300, kEps);
}

}  // namespace
