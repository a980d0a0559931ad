// How a canvas's units map to screen pixels.
#pragma once

#include <cstdint>

#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/ui/ui_layout.h"

namespace platform {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode : uint8_t { ConstantPixelSize, ScaleWithScreenSize };
  // Expand: the whole reference area stays visible (the smaller ratio).
  // Shrink: the reference area covers the screen (the larger ratio).
  // MatchWidthOrHeight: log-interpolates between width ratio (0) and height ratio (1).
  enum class ScreenMatchMode : uint8_t { MatchWidthOrHeight, Expand, Shrink };

  // Setters that change the factor mark the layout.
  ScaleMode uiScaleMode() const { return scale_mode_; }
  void uiScaleMode(ScaleMode m) { UiLayout::Set(scale_mode_, m); }
  Vec2 referenceResolution() const { return reference_; }
  void referenceResolution(Vec2 r) { UiLayout::Set(reference_, r); }
  ScreenMatchMode screenMatchMode() const { return match_mode_; }
  void screenMatchMode(ScreenMatchMode m) { UiLayout::Set(match_mode_, m); }
  float matchWidthOrHeight() const { return match_; }
  void matchWidthOrHeight(float m) { UiLayout::Set(match_, mathf::Clamp01(m)); }
  // The scale used in ConstantPixelSize mode.
  float constantScaleFactor() const { return constant_; }
  void constantScaleFactor(float s) { UiLayout::Set(constant_, s); }

  void OnEnable() override { UiLayout::MarkDirty(); }
  void OnDisable() override { UiLayout::MarkDirty(); }

  // The factor for the current screen size.
  float scaleFactor() const;
  float ScaleFactorFor(Vec2 screen) const;

 private:
  ScaleMode scale_mode_ = ScaleMode::ScaleWithScreenSize;
  Vec2 reference_{1920, 1080};
  ScreenMatchMode match_mode_ = ScreenMatchMode::Expand;
  float match_ = 0;
  float constant_ = 1;
};

}  // namespace platform
