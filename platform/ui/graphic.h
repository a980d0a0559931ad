// Base of everything a canvas draws, and of what pointers hit.
#pragma once

#include "platform/base/math.h"
#include "platform/object/component.h"

namespace platform {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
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
  // may refine (none does yet).
  virtual bool Raycast(Vec2 screen) const;

 private:
  Color color_ = Color::White();
  bool raycast_target_ = true;
  float renderer_alpha_ = 1;
};

}  // namespace platform
