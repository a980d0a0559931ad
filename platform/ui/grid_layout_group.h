// Children in a grid of equal cells.
#pragma once

#include <cstdint>

#include "platform/base/math.h"
#include "platform/ui/layout_group.h"

namespace platform {

// Every laid-out child is resized to cellSize; the children's own sizes are not consulted. The
// constraint decides how many columns and rows there are, the start axis and corner decide which
// cell each child gets, and the inherited padding and alignment place the whole block.
class GridLayoutGroup final : public LayoutGroup {
 public:
  enum class Corner : uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis : uint8_t { Horizontal, Vertical };
  // The two fixed modes read constraintCount; Flexible ignores it and fits as many cells as the
  // rectangle holds along the start axis.
  enum class Constraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize() const { return cell_size_; }
  void cellSize(Vec2 v) { UiLayout::Set(cell_size_, v); }
  Vec2 spacing() const { return spacing_; }
  void spacing(Vec2 v) { UiLayout::Set(spacing_, v); }
  Corner startCorner() const { return start_corner_; }
  void startCorner(Corner c) { UiLayout::Set(start_corner_, c); }
  // The axis filled first.
  Axis startAxis() const { return start_axis_; }
  void startAxis(Axis a) { UiLayout::Set(start_axis_, a); }
  Constraint constraint() const { return constraint_; }
  void constraint(Constraint c) { UiLayout::Set(constraint_, c); }
  int constraintCount() const { return constraint_count_; }
  // Kept at 1 or more because Grid divides by it.
  void constraintCount(int n) { UiLayout::Set(constraint_count_, n < 1 ? 1 : n); }

  void SetLayout() override;
  // Cells do not shrink, so the minimum is the preferred size.
  float MinSize(int axis) override { return PreferredSize(axis); }
  float PreferredSize(int axis) override;

 private:
  // Columns and rows actually used for `count` children in the current rect.
  void Grid(int count, int* columns, int* rows) const;

  Vec2 cell_size_{100, 100};
  Vec2 spacing_;
  Corner start_corner_ = Corner::UpperLeft;
  Axis start_axis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraint_count_ = 2;
};

}  // namespace platform
