/*
 * Arranges child rectangles in equal cells and measures the space they take. Grid turns the child
 * count, the constraint and the current rectangle into columns and rows; PreferredSize and
 * SetLayout both rely on it, so measuring and placing agree while the rectangle stays the same.
 * Under Flexible the measured size therefore depends on the current size along the start axis.
 */
#include "platform/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/rect_transform.h"

namespace platform {

void GridLayoutGroup::Grid(int count, int* columns, int* rows) const {
  Vec2 size = self().size();
  auto fit = [](float space, float cell, float gap) {
    // A line of cells has one gap fewer than cells, so a gap is added to the space first: 320 wide
    // with cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps such an exact fit from
    // rounding down to 2.
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
  };
  int n = std::max(count, 1);
  int cols, rws;
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      cols = constraint_count_;
      rws = (n + cols - 1) / cols;
      break;
    case Constraint::FixedRowCount:
      rws = constraint_count_;
      cols = (n + rws - 1) / rws;
      break;
    case Constraint::Flexible:
    default:
      if (start_axis_ == Axis::Horizontal) {
        cols = std::min(n, fit(size.x - padding().horizontal(), cell_size_.x, spacing_.x));
        rws = (n + cols - 1) / cols;
      } else {
        rws = std::min(n, fit(size.y - padding().vertical(), cell_size_.y, spacing_.y));
        cols = (n + rws - 1) / rws;
      }
      break;
  }
  // Never more lines than the children need along the axis filled first.
  if (start_axis_ == Axis::Horizontal) {
    cols = std::clamp(cols, 1, n);
    // Four children under FixedRowCount 3 get 2 columns; filled row by row they need only 2 rows,
    // so the third is dropped.
    rws = std::clamp(rws, 1, (n + cols - 1) / cols);
  } else {
    rws = std::clamp(rws, 1, n);
    cols = std::clamp(cols, 1, (n + rws - 1) / rws);
  }
  *columns = cols;
  *rows = rws;
}

float GridLayoutGroup::PreferredSize(int axis) {
  int n = static_cast<int>(rectChildren().size());
  // Grid counts zero children as one, so the empty case is answered before it.
  if (n == 0) return axis == 0 ? padding().horizontal() : padding().vertical();
  int cols, rws;
  Grid(n, &cols, &rws);
  if (axis == 0) return padding().horizontal() + cols * cell_size_.x + (cols - 1) * spacing_.x;
  return padding().vertical() + rws * cell_size_.y + (rws - 1) * spacing_.y;
}

void GridLayoutGroup::SetLayout() {
  std::vector<RectTransform*> children = rectChildren();
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  int cols, rws;
  Grid(n, &cols, &rws);
  Vec2 size = self().size();
  Vec2 required{cols * cell_size_.x + (cols - 1) * spacing_.x,
                rws * cell_size_.y + (rws - 1) * spacing_.y};
  // When the cells need more than the space, the difference is negative and the alignment shares
  // out the overflow instead.
  float x0 = padding().left + (size.x - padding().horizontal() - required.x) * AlignmentOnAxis(0);
  float y0 = padding().top + (size.y - padding().vertical() - required.y) * AlignmentOnAxis(1);
  bool from_right = start_corner_ == Corner::UpperRight || start_corner_ == Corner::LowerRight;
  bool from_bottom = start_corner_ == Corner::LowerLeft || start_corner_ == Corner::LowerRight;
  for (int i = 0; i < n; ++i) {
    int cx, cy;
    if (start_axis_ == Axis::Horizontal) {
      cx = i % cols;
      cy = i / cols;
    } else {
      cx = i / rws;
      cy = i % rws;
    }
    // Mirroring the index keeps a partly filled line at the start corner: with 3 columns from
    // UpperRight, the fourth child moves from column 0 to 2.
    if (from_right) cx = cols - 1 - cx;
    if (from_bottom) cy = rws - 1 - cy;
    SetChildAlongAxis(*children[i], 0, x0 + (cell_size_.x + spacing_.x) * cx, cell_size_.x);
    SetChildAlongAxis(*children[i], 1, y0 + (cell_size_.y + spacing_.y) * cy, cell_size_.y);
  }
}

}  // namespace platform
