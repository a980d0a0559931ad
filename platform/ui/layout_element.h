// Overrides of the sizes a layout group reads from a child. Negative means
// "not set" (the child's own measure is used).
#pragma once

#include "platform/object/component.h"

namespace platform {

class LayoutElement : public Component {
 public:
  // The layout groups of the parent skip this child entirely.
  bool ignoreLayout() const { return ignore_layout_; }
  void ignoreLayout(bool v) { ignore_layout_ = v; }
  float minWidth() const { return min_width_; }
  void minWidth(float v) { min_width_ = v; }
  float minHeight() const { return min_height_; }
  void minHeight(float v) { min_height_ = v; }
  float preferredWidth() const { return preferred_width_; }
  void preferredWidth(float v) { preferred_width_ = v; }
  float preferredHeight() const { return preferred_height_; }
  void preferredHeight(float v) { preferred_height_ = v; }
  float flexibleWidth() const { return flexible_width_; }
  void flexibleWidth(float v) { flexible_width_ = v; }
  float flexibleHeight() const { return flexible_height_; }
  void flexibleHeight(float v) { flexible_height_ = v; }

 private:
  bool ignore_layout_ = false;
  float min_width_ = -1, min_height_ = -1;
  float preferred_width_ = -1, preferred_height_ = -1;
  float flexible_width_ = -1, flexible_height_ = -1;
};

}  // namespace platform
