// Base of everything a canvas draws, and of what pointers hit.
#pragma once

#include "platform/base/math.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"

namespace platform {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  ~Graphic() override;

  Color color() const { return color_; }
  void color(Color c) { color_ = c; }
  // Only raycast targets are hit by pointers (and block what lies beneath).
  bool raycastTarget() const { return raycast_target_; }
  void raycastTarget(bool v) { raycast_target_ = v; }
  // A multiplier on top of the colour's alpha that controls use to show and
  // hide parts without touching the colour (a toggle's check mark).
  float rendererAlpha() const { return renderer_alpha_; }
  void rendererAlpha(float a) { renderer_alpha_ = mathf::Clamp01(a); }

  // Colour as drawn: alpha times renderer alpha times the canvas groups above.
  Color effectiveColor() const;
  // The nearest enabled canvas at or above the object; nullptr outside canvases.
  Canvas* canvas() const;
  // Added on first use when the object has none.
  RectTransform& rectTransform() const;

  // True when a pointer at `screen` hits this graphic's rectangle. Subclasses
  // may refine (none does yet), but must not change the tree: raycasts run
  // it while walking the canvases' kept draw list.
  virtual bool Raycast(Vec2 screen) const;

  // Final: the canvases' kept draw list learns of graphics coming and going
  // only here.
  void OnEnable() final;
  void OnDisable() final;

 private:
  Color color_ = Color::White();
  bool raycast_target_ = true;
  float renderer_alpha_ = 1;
  // Kept once found: every raycast asks for it. An object keeps its first
  // RectTransform until that is destroyed, which empties the handle.
  mutable Ref<RectTransform> rect_;
};

}  // namespace platform
