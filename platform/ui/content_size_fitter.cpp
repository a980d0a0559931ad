/*
 * Applies the chosen content size to each constrained axis and keeps the registry of enabled
 * fitters.
 */
#include <vector>

#include "platform/ui/content_size_fitter.h"

#include "platform/object/game_object.h"
#include "platform/ui/layout_utility.h"
#include "platform/ui/rect_transform.h"

namespace platform {

void ContentSizeFitter::SetLayout() {
  RectTransform& rt = RectTransform::Of(gameObject());
  // Width is applied before height is measured, so a height that depends on the width is taken
  // from the new one.
  for (int axis = 0; axis < 2; ++axis) {
    if (fit_[axis] == FitMode::Unconstrained) continue;
    float v = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                             : LayoutUtility::GetPreferredSize(rt, axis);
    rt.SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, v);
  }
}

void ContentSizeFitter::OnEnable() {
  active_.push_back(this);
  UiLayout::MarkDirty();
}

void ContentSizeFitter::OnDisable() {
  // The registry holds raw pointers, so a fitter must leave it here.
  std::erase(active_, this);
  UiLayout::MarkDirty();
}

}  // namespace platform
