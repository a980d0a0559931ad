// Overrides of the sizes a layout group reads from a child. Negative means
// "not set" (the child's own measure is used). Settings that change, and the
// element enabled or disabled, mark the layout.
#pragma once

#include "platform/object/component.h"
#include "platform/ui/ui_layout.h"

namespace platform {

class LayoutElement : public Component {
 public:
  // The layout groups of the parent skip this child entirely.
  bool ignoreLayout() const { return ignore_layout_; }
  void ignoreLayout(bool v) { UiLayout::Set(ignore_layout_, v); }
  float minWidth() const { return min_width_; }
  void minWidth(float v) { UiLayout::Set(min_width_, v); }
  float minHeight() const { return min_height_; }
  void minHeight(float v) { UiLayout::Set(min_height_, v); }
  float preferredWidth() const { return preferred_width_; }
  void preferredWidth(float v) { UiLayout::Set(preferred_width_, v); }
  float preferredHeight() const { return preferred_height_; }
  void preferredHeight(float v) { UiLayout::Set(preferred_height_, v); }
  float flexibleWidth() const { return flexible_width_; }
  void flexibleWidth(float v) { UiLayout::Set(flexible_width_, v); }
  float flexibleHeight() const { return flexible_height_; }
  void flexibleHeight(float v) { UiLayout::Set(flexible_height_, v); }

  void OnEnable() override { UiLayout::MarkDirty(); }
  void OnDisable() override { UiLayout::MarkDirty(); }

 private:
  bool ignore_layout_ = false;
  float min_width_ = -1, min_height_ = -1;
  float preferred_width_ = -1, preferred_height_ = -1;
  float flexible_width_ = -1, flexible_height_ = -1;
};

}  // namespace platform
