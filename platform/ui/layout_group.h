// Layout groups place and size the active children of their object.
//
// Positions are measured from the group's left and top edges inside the
// padding; each child is pinned to the top-left of the group
// (SetInsetAndSizeFromParentEdge), so a laid-out child's anchors are (0, 1).
// Children with an enabled LayoutElement that ignores layout are left alone.
#pragma once

#include <vector>

#include "platform/object/component.h"
#include "platform/ui/text_anchor.h"
#include "platform/ui/ui_layout.h"

namespace platform {

class RectTransform;

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  constexpr int horizontal() const { return left + right; }
  constexpr int vertical() const { return top + bottom; }
  constexpr bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public Component {
 public:
  RectOffset padding() const { return padding_; }
  void padding(RectOffset p) { UiLayout::Set(padding_, p); }
  TextAnchor childAlignment() const { return child_alignment_; }
  void childAlignment(TextAnchor a) { UiLayout::Set(child_alignment_, a); }

  // Places the children (run by the layout pass).
  virtual void SetLayout() = 0;
  // The group's own measures, padding included.
  virtual float MinSize(int axis) = 0;
  virtual float PreferredSize(int axis) = 0;

  // The children this group lays out, in hierarchy order.
  std::vector<RectTransform*> rectChildren() const;

  // The enabled groups on active objects, in the order they were enabled.
  static const std::vector<LayoutGroup*>& active() { return active_; }
  void OnEnable() override;
  void OnDisable() override;

 protected:
  RectTransform& self() const;
  // `pos` from the left (axis 0) or top (axis 1) edge of the group.
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
  float AlignmentOnAxis(int axis) const;

 private:
  RectOffset padding_;
  TextAnchor child_alignment_ = TextAnchor::UpperLeft;
  static inline std::vector<LayoutGroup*> active_;
};

// A row (horizontal) or a column (vertical) of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void spacing(float s) { UiLayout::Set(spacing_, s); }
  // Stretch the slots to fill the group (along the axis: share the extra
  // space; across: take the full width/height).
  bool childForceExpandWidth() const { return expand_[0]; }
  void childForceExpandWidth(bool v) { UiLayout::Set(expand_[0], v); }
  bool childForceExpandHeight() const { return expand_[1]; }
  void childForceExpandHeight(bool v) { UiLayout::Set(expand_[1], v); }
  // Set the children's sizes (else each keeps its own size inside its slot).
  bool childControlWidth() const { return control_[0]; }
  void childControlWidth(bool v) { UiLayout::Set(control_[0], v); }
  bool childControlHeight() const { return control_[1]; }
  void childControlHeight(bool v) { UiLayout::Set(control_[1], v); }
  bool reverseArrangement() const { return reverse_; }
  void reverseArrangement(bool v) { UiLayout::Set(reverse_, v); }

  void SetLayout() override;
  float MinSize(int axis) override { return Measure(axis, false); }
  float PreferredSize(int axis) override { return Measure(axis, true); }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  struct Sizes {
    float min, preferred, flexible;
  };
  Sizes ChildSizes(RectTransform& child, int axis) const;
  float Measure(int axis, bool preferred);

  bool vertical_;
  float spacing_ = 0;
  bool expand_[2] = {true, true};
  bool control_[2] = {false, false};
  bool reverse_ = false;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace platform
