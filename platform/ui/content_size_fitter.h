// Sizes its own rectangle to its content's min or preferred size (see
// LayoutUtility), per axis, keeping the anchors.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/object/component.h"
#include "platform/ui/ui_layout.h"

namespace platform {

class ContentSizeFitter final : public Component {
 public:
  enum class FitMode : uint8_t { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit() const { return fit_[0]; }
  void horizontalFit(FitMode m) { UiLayout::Set(fit_[0], m); }
  FitMode verticalFit() const { return fit_[1]; }
  void verticalFit(FitMode m) { UiLayout::Set(fit_[1], m); }

  // Run by the layout pass.
  void SetLayout();

  // The enabled fitters on active objects, in the order they were enabled.
  static const std::vector<ContentSizeFitter*>& active() { return active_; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
  static inline std::vector<ContentSizeFitter*> active_;
};

}  // namespace platform
