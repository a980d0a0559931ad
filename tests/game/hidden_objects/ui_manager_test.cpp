// The interface's entry point: cells made from the template in order, the
// panels shown per level kind, the reset of the top panel and the direct
// reload of the scene.
#include "game/hidden_objects/ui_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "scenes/scene_loader_base.h"
#include "tests/game/hidden_objects/ui_manager_world.h"

namespace {

using Game::HOType;
using Game::UIManager;
using platform::Sprite;
using testing_support::HOUIWorld;

// Checks the interface manager through its public calls, on an interface built by HOUIWorld. Cells
// are added with TopPanelCellInit and then looked at from two sides, the manager's own list and
// the children of the container, which must agree in order and number. The remaining tests switch
// the panels between level kinds, empty the top panel and refill it, and reload the scene to see
// the old manager replaced by a new one.
TEST(UIManagerTest, CellsComeFromTheTemplateInCreationOrder) {
  HOUIWorld w;
  UIManager& ui = HOUIWorld::BuildInterface();
  EXPECT_EQ(UIManager::Instance.get(), &ui);
  struct Case {
    HOType type;
    int count;
    const char* sprite;
  };
  const Case cases[] = {
      {HOType::Key, 3, "key"}, {HOType::Сrown, 1, "crown"}, {HOType::Ball, 5, "ball"}};
  for (const Case& c : cases) ui.TopPanelCellInit(c.type, c.count, Sprite::Make(c.sprite, 8, 8));

  const auto& cells = ui.GetTopPanelCells();
  ASSERT_EQ(cells.size(), std::size(cases));
  ASSERT_EQ(ui._topPanelContainer->childCount(), 3);
  for (size_t i = 0; i < cells.size(); ++i) {
    SCOPED_TRACE(cases[i].sprite);
    ASSERT_TRUE(cells[i]);
    // Compares addresses: entry i of the list and child i of the container must be the same
    // object, not just equal ones.
    EXPECT_EQ(&cells[i]->transform(), &ui._topPanelContainer->GetChild(static_cast<int>(i)));
    EXPECT_EQ(cells[i]->type, cases[i].type);
    EXPECT_EQ(cells[i]->counterValue, cases[i].count);
    EXPECT_EQ(cells[i]->_textCounter->text(), std::to_string(cases[i].count));
    EXPECT_EQ(cells[i]->_hoImage->sprite()->name(), cases[i].sprite);
    EXPECT_EQ(cells[i]->_hoImage->color(), HOUIWorld::kShadow);
    EXPECT_EQ(cells[i]->transform().localScale(), platform::Vec3::One());
    EXPECT_EQ(cells[i]->transform().localPosition(), platform::Vec3{});
  }
}

TEST(UIManagerTest, ACellTemplateWithoutItsComponentStillGivesACell) {
  HOUIWorld w;
  UIManager& ui = HOUIWorld::BuildInterface();
  // This template adds nothing to the new object, so the PanelCell has to come from
  // TopPanelCellInit itself, with no icon or counter text made for it and, below, no sprite
  // either.
  ui._topPanelCell = [](platform::GameObject&) {};
  ui.TopPanelCellInit(HOType::Apple, 2, nullptr);
  ASSERT_EQ(ui.GetTopPanelCells().size(), 1u);
  ASSERT_TRUE(ui.GetTopPanelCells()[0]);
  EXPECT_EQ(ui.GetTopPanelCells()[0]->counterValue, 2);
}

TEST(UIManagerTest, ActivateUIShowsThePanelsOfTheLevelKind) {
  HOUIWorld w;
  UIManager& ui = HOUIWorld::BuildInterface();
  // Going back to true at the end covers the switch in both directions, not only from the built
  // state.
  for (bool timed : {true, false, true}) {
    SCOPED_TRACE(timed);
    ui.ActivateUI(timed);
    EXPECT_EQ(ui._topPanel->gameObject().activeSelf(), !timed);
    EXPECT_EQ(ui.GetTimer()->gameObject().activeSelf(), timed);
    EXPECT_EQ(ui.GetProgressIndicator()->gameObject().activeSelf(), timed);
    EXPECT_TRUE(ui.GetReloadingButton()->gameObject().activeSelf());
  }
}

TEST(UIManagerTest, TopPanelResetRemovesTheCellsAtOnce) {
  HOUIWorld w;
  UIManager& ui = HOUIWorld::BuildInterface();
  ui.TopPanelCellInit(HOType::Key, 1, nullptr);
  ui.TopPanelCellInit(HOType::Car, 2, nullptr);
  // Held across the reset to tell a destroyed cell from one that was merely taken out of the list;
  // it reads as empty once its object is gone.
  platform::Ref<Game::PanelCell> first = ui.GetTopPanelCells()[0];
  ui.TopPanelReset();
  // No frame is stepped after the reset, so a removal put off to the end of the frame would fail
  // here.
  EXPECT_EQ(ui._topPanelContainer->childCount(), 0);
  EXPECT_TRUE(ui.GetTopPanelCells().empty());
  EXPECT_FALSE(first);
  ui.TopPanelCellInit(HOType::Drum, 4, nullptr);
  EXPECT_EQ(ui._topPanelContainer->childCount(), 1);
  EXPECT_EQ(ui.GetTopPanelCells()[0]->type, HOType::Drum);
}

TEST(UIManagerTest, ReloadGameBuildsTheActiveSceneAgainWithoutTransition) {
  // The builder holds this by reference, so it is declared before the world and outlives it.
  int builds = 0;
  HOUIWorld w({{"HOGame", [&](platform::Scene&) {
                  ++builds;
                  HOUIWorld::BuildInterface();
                }}});
  w.LoadScene("HOGame");
  w.Step();
  ASSERT_EQ(builds, 1);
  // A copy that stays with the old manager while Instance moves on to the new one; the two checks
  // below need both.
  platform::Ref<UIManager> before = UIManager::Instance;
  ASSERT_TRUE(before);
  before->ReloadGame();
  w.Step(2);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(w.scenes().activeScene()->name(), "HOGame");
  EXPECT_FALSE(before);
  EXPECT_TRUE(UIManager::Instance);
  // The reload bypasses the loader, unlike the result panel's Restart, which reports a level as
  // loading.
  EXPECT_FALSE(Kelto::SceneManagement::SceneLoaderBase::IsLoadingLevel());
}

}  // namespace
