// The hidden-object interface as the scene builds it: every part wired, every
// button big enough for a small finger at any screen shape, the cells in a
// row inside the top panel, the result panel on screen with the right stars,
// and the buttons leading where they must.
#include "content/kit/ho_interface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/kit/menu_ui.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scenes/scene_loader_base.h"
#include "tests/game/hidden_objects/ui_manager_world.h"

namespace {

using content::kit::HOInterface;
using Game::HOType;
using Game::UIManager;
using Kelto::SceneManagement::SceneLoaderBase;
using platform::GameObject;
using platform::Image;
using platform::Rect;
using platform::RectTransform;
using testing_support::HOUIWorld;

// Pixels of slack for rounding in the rectangles.
constexpr float kSlack = 0.5f;

// Compared directly with Screen(), so the canvas' world units have to be screen pixels.
Rect WorldRect(GameObject& o) {
  return RectTransform::Of(o).worldRect();
}

// On a screen 1920 wide, a right edge at 1920.4 still counts as inside and 1920.6 does not.
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.xMin() >= outer.xMin() - kSlack && inner.xMax() <= outer.xMax() + kSlack &&
         inner.yMin() >= outer.yMin() - kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

// Each test starts with the scene loaded and one frame run, so the interface is built and laid out
// before anything is measured.
class HOInterfaceTest : public ::testing::Test {
 protected:
  HOInterfaceTest() {
    w.LoadScene("HOGame");
    w.Step();
  }

  std::string Active() { return w.scenes().activeScene()->name(); }
  // Screen pixels for one canvas unit; dividing a pixel size by it gives the size the layout was
  // designed in.
  float Scale() { return ui.canvas->GetComponent<platform::Canvas>()->scaleFactor(); }
  Rect Screen() { return {0, 0, static_cast<float>(width), static_cast<float>(height)}; }
  // Keeps the fixture's own size and the world's in step, since Screen() answers from the former.
  // The frame lets the layout follow the new shape.
  void SetScreen(int wide, int high) {
    width = wide;
    height = high;
    w.SetScreen(wide, high);
    w.Step();
  }
  // The result panel shown and its animations over.
  void Show(int stars) {
    ui.manager->GetResultPanel()->ShowPanel(stars);
    w.StepSeconds(5);
  }
  // Only sends the tap; the caller has to step time to see what it leads to.
  void Tap(GameObject& o) { w.TapScreen(WorldRect(o).center()); }

  // How often the scene has been built, which tells a restart from a scene that merely stayed.
  int builds = 0;
  int width = 1920, height = 1080;
  // Overwritten at every load of the scene, so read its pointers again after LoadScene and don't
  // keep old ones.
  HOInterface ui;
  // Declared last because its builder writes to the members above: they exist before it and
  // outlive it.
  HOUIWorld w{{{"HOGame", [this](platform::Scene&) {
                  ++builds;
                  ui = content::kit::BuildHOInterface();
                }}}};
};

TEST_F(HOInterfaceTest, EveryPartIsWiredAndTheResultWaitsHidden) {
  UIManager& m = *ui.manager;
  ASSERT_EQ(UIManager::Instance.get(), &m);
  ASSERT_TRUE(ui.back && ui.restart && ui.toMap);
  ASSERT_TRUE(m._topPanel && m._topPanelContainer && m._topPanelCell && m._timer &&
              m._reloadingButton && m._resultPanel && m._progressIndicator);
  EXPECT_TRUE(m._topPanelContainer->IsChildOf(*m._topPanel));

  Game::ProgressIndicator& progress = *m._progressIndicator;
  EXPECT_TRUE(progress._image && progress._text && progress._slider);
  // A goal of 10 and one find must read "1/10", which proves the text is wired to the score.
  progress.Init(10, platform::Sprite::Make("apple", 8, 8));
  progress.IncrementScore();
  EXPECT_EQ(progress._text->text(), "1/10");

  Game::UITimer& timer = *m._timer;
  ASSERT_TRUE(timer._arrow && timer._fillArea);
  EXPECT_EQ(timer._fillArea->type(), Image::Type::Filled);
  EXPECT_EQ(timer._fillArea->fillAmount(), 0);

  Game::ReloadingButton& hint = *m._reloadingButton;
  EXPECT_EQ(hint._reloadTime, content::kit::kHOHintReloadTime);
  ASSERT_TRUE(hint._button && hint._backImage && hint._questionImage);
  for (Image* picture : {hint._backImage.get(), hint._questionImage.get()})
    EXPECT_EQ(picture->type(), Image::Type::Filled) << picture->gameObject().name();

  Game::ResultPanelUI& result = *m._resultPanel;
  EXPECT_FALSE(result.gameObject().activeSelf());
  ASSERT_TRUE(result.fadeObj && result.starsContainer);
  EXPECT_FALSE(result.fadeObj->activeSelf());
  // Asserted, since the loop below fetches children 0 to 2.
  ASSERT_EQ(result.starsContainer->childCount(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(result.starsContainer->GetChild(i).gameObject().activeSelf()) << i;
  // The screen's bottom edge is y = 0, so a top edge below 0 puts the whole panel out of sight.
  EXPECT_LT(WorldRect(result.gameObject()).yMax(), 0) << "waits below the screen";
  std::vector<GameObject*> hidden;
  for (const auto& o : result.uiToHide) hidden.push_back(o.get());
  // Compared as a list, so the order counts too: a new part to hide must be added here at the same
  // position.
  EXPECT_EQ(hidden, (std::vector<GameObject*>{
                        &m._topPanel->gameObject(), &progress.gameObject(), &timer.gameObject(),
                        &hint.gameObject(), &ui.back->gameObject(), &ui.sayItAgain->gameObject()}));
}

TEST_F(HOInterfaceTest, ButtonsAreTouchTargetsOnScreenAtEveryShape) {
  struct Case {
    int width, height;
  };
  const Case cases[] = {{1920, 1080}, {1280, 720}, {2048, 1536}, {2400, 1080}, {1080, 1920}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    SetScreen(c.width, c.height);
    // Restart and map sit on the result panel, which is still hidden here, so these four are
    // checked for size only.
    for (GameObject* button : {&ui.back->gameObject(), &ui.manager->_reloadingButton->gameObject(),
                               &ui.restart->gameObject(), &ui.toMap->gameObject()}) {
      const Rect r = WorldRect(*button);
      // Checked in canvas units: 240 pixels at a scale of 2 count as 120, so the limit is the same
      // for every screen shape.
      EXPECT_GE(r.width / Scale(), content::kit::kMinTouchTarget - kSlack) << button->name();
      EXPECT_GE(r.height / Scale(), content::kit::kMinTouchTarget - kSlack) << button->name();
    }
    // The parts must be shown before their positions are checked against the screen.
    ui.manager->ActivateUI(true);
    for (GameObject* part :
         {&ui.back->gameObject(), &ui.manager->_reloadingButton->gameObject(),
          &ui.manager->_timer->gameObject(), &ui.manager->_progressIndicator->gameObject()})
      EXPECT_TRUE(Inside(WorldRect(*part), Screen())) << part->name();
  }
}

TEST_F(HOInterfaceTest, CellsSitSideBySideInsideTheTopPanel) {
  UIManager& m = *ui.manager;
  m.ActivateUI(false);
  for (int count : {1, 6}) {
    SCOPED_TRACE(count);
    // Clears the cells of the pass before; otherwise the second pass would find 7 instead of 6.
    m.TopPanelReset();
    for (int i = 0; i < count; ++i)
      m.TopPanelCellInit(HOType::Key, i + 1, platform::Sprite::Make("key", 8, 8));
    // Cells are laid out during the frame, so measuring comes after it.
    w.Step();
    const Rect panel = WorldRect(m._topPanel->gameObject());
    EXPECT_TRUE(Inside(panel, Screen()));
    const auto& cells = m.GetTopPanelCells();
    ASSERT_EQ(cells.size(), static_cast<size_t>(count));
    // Starts at the panel's edge and moves to each cell's right edge, so every cell must begin
    // where the last one ended or later. This also fixes their order, left to right.
    float left = panel.xMin(), centres = 0;
    for (const auto& cell : cells) {
      const Rect r = WorldRect(cell->gameObject());
      EXPECT_TRUE(Inside(r, panel));
      EXPECT_GE(r.xMin(), left - kSlack) << "overlaps the cell before it";
      EXPECT_GT(r.width, 0);
      left = r.xMax();
      centres += r.center().x;
      // The not-yet-found look, so that the first find shows.
      EXPECT_NE(cell->_hoImage->color(), platform::Color::White());
    }
    // The mean of the cells' centres is the middle of the row: with centres at 900, 960 and 1020
    // it is 960, which must match the panel's centre.
    EXPECT_NEAR(centres / static_cast<float>(count), panel.center().x, 1) << "centred";
    EXPECT_NEAR(panel.center().x, Screen().center().x, 1);
  }
}

TEST_F(HOInterfaceTest, TheShownPanelIsOnScreenWithItsStarsBalanced) {
  struct Case {
    int stars;
    std::vector<int> shown;
  };
  // A single star uses child 2, so that one must stand in the middle, with 0 and 1 mirrored on
  // either side of it. Then one, two or three stars all look balanced.
  for (const Case& c : {Case{1, {2}}, Case{2, {0, 1}}, Case{3, {0, 1, 2}}}) {
    SCOPED_TRACE(c.stars);
    // A fresh scene for each case, so that stars shown by the case before cannot be counted again.
    w.LoadScene("HOGame");
    w.Step();
    Show(c.stars);
    Game::ResultPanelUI& result = *ui.manager->GetResultPanel();
    const Rect panel = WorldRect(result.gameObject());
    EXPECT_TRUE(Inside(panel, Screen()));
    EXPECT_TRUE(result.fadeObj->activeInHierarchy());
    // The arguments are swapped on purpose: here the screen must fit inside the darkening.
    EXPECT_TRUE(Inside(Screen(), WorldRect(*result.fadeObj))) << "the darkening covers the screen";
    std::vector<int> shown;
    float centres = 0;
    for (int i = 0; i < result.starsContainer->childCount(); ++i) {
      GameObject& star = result.starsContainer->GetChild(i).gameObject();
      if (!star.activeSelf()) continue;
      shown.push_back(i);
      EXPECT_TRUE(Inside(WorldRect(star), panel)) << i;
      centres += WorldRect(star).center().x;
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_NEAR(centres / static_cast<float>(shown.size()), panel.center().x, 1) << "balanced";
    for (GameObject* button : {&ui.restart->gameObject(), &ui.toMap->gameObject()})
      EXPECT_TRUE(Inside(WorldRect(*button), panel)) << button->name();
  }
}

TEST_F(HOInterfaceTest, TheDarkeningTakesThePressesAroundThePanel) {
  // Both spots are taken before the panel shows, because showing it hides these buttons.
  const platform::Vec2 hint = WorldRect(ui.manager->_reloadingButton->gameObject()).center();
  const platform::Vec2 back = WorldRect(ui.back->gameObject()).center();
  Show(3);
  GameObject& fade = *ui.manager->GetResultPanel()->fadeObj;
  for (platform::Vec2 at : {hint, back, platform::Vec2{5, 5}}) {
    const auto hits = platform::EventSystem::Get().RaycastAll(at);
    ASSERT_FALSE(hits.empty());
    // The first hit is the one that gets the press, so the darkening must lie in front at all
    // three points.
    EXPECT_EQ(hits.front().gameObject.get(), &fade) << at.x << "," << at.y;
  }
}

TEST_F(HOInterfaceTest, ButtonsLeadWhereTheyMust) {
  struct Case {
    const char* name;
    bool panel;
    // A pointer to member, not to a button: each pass loads the scene again and refills ui, so a
    // button stored here beforehand would belong to the old scene.
    platform::Button* HOInterface::*button;
    const char* scene;
    // Going to the map leaves the count at 1, while a restart builds the scene again and makes it
    // 2.
    int builds;
  };
  const Case cases[] = {{"back", false, &HOInterface::back, "Map", 1},
                        {"map", true, &HOInterface::toMap, "Map", 1},
                        {"restart", true, &HOInterface::restart, "HOGame", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.LoadScene("HOGame");
    w.Step();
    // The fixture and this pass' load have both counted already, so it is set back to the one
    // build this pass starts from.
    builds = 1;
    // Map and restart are out of reach below the screen until the panel has come up.
    if (c.panel) Show(2);
    Tap((ui.*c.button)->gameObject());
    // The build count is part of the condition because a restart ends in the scene it began in: by
    // name alone it would look finished at once.
    EXPECT_TRUE(w.StepUntil(
        [&] {
          return !SceneLoaderBase::IsLoadingLevel() && Active() == c.scene && builds == c.builds;
        },
        10));
    // Matters when the wait above ran out: a load still going gets time to end, so it does not run
    // on into the next case.
    w.StepUntil([] { return !SceneLoaderBase::IsLoadingLevel(); }, 10);
    EXPECT_EQ(Active(), c.scene);
    EXPECT_EQ(builds, c.builds);
  }
}

}  // namespace
