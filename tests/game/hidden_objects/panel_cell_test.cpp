// A top-panel cell: its counter counts the kind down (to 0 and past it, it is
// not clamped) and its icon lights up white at the first find and stays so.
#include "game/hidden_objects/panel_cell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/game/hidden_objects/ui_manager_world.h"

namespace {

using Game::HOType;
using Game::PanelCell;
using Game::UIManager;
using testing_support::HOUIWorld;

class PanelCellTest : public ::testing::Test {
 protected:
  PanelCell& Cell(int count) {
    ui.TopPanelCellInit(HOType::Lemon, count, nullptr);
    return *ui.GetTopPanelCells().back();
  }
  HOUIWorld w;
  UIManager& ui = HOUIWorld::BuildInterface();
};

TEST_F(PanelCellTest, TheCounterCountsDownAndShowsEveryValue) {
  struct Case {
    int start;
    int decrements;
    int shown;
  };
  for (const Case& c : {Case{3, 1, 2}, Case{3, 3, 0}, Case{1, 2, -1}, Case{0, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.start) + " - " + std::to_string(c.decrements));
    PanelCell& cell = Cell(c.start);
    for (int i = 0; i < c.decrements; ++i) cell.CounterDecrement();
    EXPECT_EQ(cell.counterValue, c.shown);
    EXPECT_EQ(cell._textCounter->text(), std::to_string(c.shown));
  }
}

TEST_F(PanelCellTest, SetCounterValueShowsTheValue) {
  PanelCell& cell = Cell(4);
  cell.SetCounterValue(7);
  EXPECT_EQ(cell._textCounter->text(), "7");
  cell.counterValue = 2;
  EXPECT_EQ(cell._textCounter->text(), "7");  // a raw write shows only on UpdateCounter
  cell.UpdateCounter();
  EXPECT_EQ(cell._textCounter->text(), "2");
}

TEST_F(PanelCellTest, UnfadeShadowLightsTheIconWithASqueezeThenCallsBack) {
  PanelCell& cell = Cell(2);
  int calls = 0;
  cell.UnfadeShadow([&] { ++calls; });
  float smallest = 1;
  for (int frame = 0; frame < 15; ++frame) {
    w.Step();
    smallest = std::min(smallest, cell.transform().localScale().x);
  }
  EXPECT_EQ(calls, 0);
  EXPECT_LT(smallest, 0.95f);
  EXPECT_NE(cell._hoImage->color(), HOUIWorld::kShadow);
  EXPECT_NE(cell._hoImage->color(), platform::Color::White());
  EXPECT_FLOAT_EQ(cell.transform().localScale().z, 1.0f);  // the punch leaves depth alone
  w.StepSeconds(0.35f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(cell._hoImage->color(), platform::Color::White());
  EXPECT_EQ(cell.transform().localScale(), platform::Vec3::One());

  // Later finds of the kind keep it white.
  cell.CounterDecrement();
  w.StepSeconds(1.0f);
  EXPECT_EQ(cell._hoImage->color(), platform::Color::White());
}

TEST_F(PanelCellTest, ASecondUnfadeCompletesTheFirstSoTheScaleComesBackToRest) {
  PanelCell& cell = Cell(2);
  int first = 0, second = 0;
  cell.UnfadeShadow([&] { ++first; });
  w.StepSeconds(0.2f);
  cell.UnfadeShadow([&] { ++second; });
  EXPECT_EQ(first, 1);
  w.StepSeconds(0.6f);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(cell.transform().localScale(), platform::Vec3::One());
}

}  // namespace
