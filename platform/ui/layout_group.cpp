/*
 * Shared parts of the layout groups, and the row or column layout built on them. rectChildren
 * picks the children that take part, ChildSizes gives each one's min, preferred and flexible size
 * on an axis, Measure combines these into the group's own size, and SetLayout divides the actual
 * rectangle among them. Positions run from the left and top edges, so larger values on axis 1 lie
 * further down.
 */
#include <vector>

#include "platform/ui/layout_group.h"

#include <algorithm>

#include "platform/object/game_object.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_utility.h"
#include "platform/ui/rect_transform.h"

namespace platform {

namespace {
float Get(Vec2 v, int axis) {
  return axis == 0 ? v.x : v.y;
}
}  // namespace

RectTransform& LayoutGroup::self() const {
  return RectTransform::Of(gameObject());
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
  std::vector<RectTransform*> out;
  Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) {
    GameObject& c = t.GetChild(i).gameObject();
    if (!c.activeInHierarchy()) continue;
    auto* rt = c.GetComponent<RectTransform>();
    if (!rt) continue;
    // A disabled LayoutElement does not exclude its child.
    if (auto* e = c.GetComponent<LayoutElement>();
        e && e->isActiveAndEnabled() && e->ignoreLayout())
      continue;
    out.push_back(rt);
  }
  return out;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  child.SetInsetAndSizeFromParentEdge(
      axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  return Get(AlignmentFraction(child_alignment_), axis);
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(
    RectTransform& child, int axis) const {
  Sizes s;
  if (control_[axis]) {
    s.min = LayoutUtility::GetMinSize(child, axis);
    s.preferred = LayoutUtility::GetPreferredSize(child, axis);
    s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
  } else {
    // An uncontrolled child is measured by its current size.
    s.min = s.preferred = Get(child.size(), axis);
    s.flexible = 0;
  }
  // Expanding gives even a child without flexibility a share of the spare space, at weight 1.
  if (expand_[axis]) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

float HorizontalOrVerticalLayoutGroup::Measure(int axis, bool preferred) {
  // True when `axis` is the stacking direction. Children 50 and 80 wide with spacing 10 measure
  // 140 in a row (sum and gaps) but 80 in a column (the widest).
  bool along = (axis == 1) == vertical_;
  float pad = axis == 0 ? padding().horizontal() : padding().vertical();
  float total = 0;
  std::vector<RectTransform*> children = rectChildren();
  for (RectTransform* c : children) {
    Sizes s = ChildSizes(*c, axis);
    float v = preferred ? s.preferred : s.min;
    total = along ? total + v : std::max(total, v);
  }
  if (along && children.size() > 1) total += spacing_ * static_cast<float>(children.size() - 1);
  return total + pad;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  std::vector<RectTransform*> children = rectChildren();
  if (reverse_) std::reverse(children.begin(), children.end());
  // Must come before the gap count below, where size() - 1 would wrap around for no children.
  if (children.empty()) return;
  Vec2 size = self().size();
  const RectOffset pad = padding();
  const int main = vertical_ ? 1 : 0;
  const int cross = 1 - main;
  const float start[2] = {static_cast<float>(pad.left), static_cast<float>(pad.top)};
  const float avail[2] = {size.x - pad.horizontal(), size.y - pad.vertical()};

  // Along the axis: between min and preferred when space is short, extra
  // space shared by flexibility when there is more.
  std::vector<Sizes> along(children.size());
  float total_min = 0, total_pref = 0, total_flex = 0;
  for (size_t i = 0; i < children.size(); ++i) {
    along[i] = ChildSizes(*children[i], main);
    total_min += along[i].min;
    total_pref += along[i].preferred;
    total_flex += along[i].flexible;
  }
  float gaps = spacing_ * static_cast<float>(children.size() - 1);
  total_min += gaps;
  total_pref += gaps;
  // With minimums 50 and 50, preferred sizes 100 and 200 and spacing 10, the totals are 110 and
  // 310; 210 available gives 0.5 and slots of 75 and 125. Below the total minimum the factor stays
  // 0, so the slots keep their minimums and run past the rectangle.
  float lerp = 1;
  if (avail[main] < total_pref)
    lerp = total_pref > total_min
               ? mathf::Clamp01((avail[main] - total_min) / (total_pref - total_min))
               : 0;
  // With 400 available for the same children and flexibilities 1 and 2, the spare 90 gives a unit
  // of 30 and slots of 130 and 260.
  float flex_unit =
      (avail[main] > total_pref && total_flex > 0) ? (avail[main] - total_pref) / total_flex : 0;

  float used = 0;
  std::vector<float> slot(children.size());
  for (size_t i = 0; i < children.size(); ++i) {
    slot[i] = mathf::Lerp(along[i].min, along[i].preferred, lerp) + along[i].flexible * flex_unit;
    used += slot[i];
  }
  used += gaps;
  float pos = start[main];
  // Space remains here only when no child is flexible; alignment then shifts the whole run.
  if (used < avail[main]) pos += (avail[main] - used) * AlignmentOnAxis(main);

  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform& c = *children[i];
    // Across: the full width/height when expanding, else the preferred size
    // (never below min, never beyond the space) when controlling, else its own.
    Sizes s = ChildSizes(c, cross);
    float cross_size;
    if (control_[cross]) {
      // The upper bound is raised to at least the minimum, since std::clamp needs ordered bounds.
      cross_size = s.flexible > 0 ? avail[cross]
                                  : std::clamp(s.preferred, s.min, std::max(s.min, avail[cross]));
    } else {
      cross_size = Get(c.size(), cross);
    }
    float cross_pos = start[cross] + (avail[cross] - cross_size) * AlignmentOnAxis(cross);
    // An uncontrolled child keeps its size and is aligned inside its slot: 100 in a slot of 130 at
    // fraction 0.5 starts 15 in.
    float main_size = control_[main] ? slot[i] : Get(c.size(), main);
    float main_pos = pos + (slot[i] - main_size) * AlignmentOnAxis(main);
    SetChildAlongAxis(c, main, main_pos, main_size);
    SetChildAlongAxis(c, cross, cross_pos, cross_size);
    // Advances by the slot, not the child's size, so the children after it keep their places.
    pos += slot[i] + spacing_;
  }
}

void LayoutGroup::OnEnable() {
  active_.push_back(this);
  UiLayout::MarkDirty();
}

void LayoutGroup::OnDisable() {
  // Pairs with the push in OnEnable, so the list holds no disabled group.
  std::erase(active_, this);
  UiLayout::MarkDirty();
}

}  // namespace platform
