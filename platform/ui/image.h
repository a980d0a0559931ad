// A picture on a canvas: a sprite (or a plain colour without one), drawn
// whole, nine-sliced, or partly filled.
//
// The sprite type belongs to platform/render; this file needs only the handle.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/ui/graphic.h"

namespace platform {

class Sprite;

class Image : public Graphic {
 public:
  enum class Type : uint8_t { Simple, Sliced, Tiled, Filled };
  enum class FillMethod : uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Values of fillOrigin per method.
  enum class OriginHorizontal : uint8_t { Left, Right };
  enum class OriginVertical : uint8_t { Bottom, Top };
  enum class Origin90 : uint8_t { BottomLeft, TopLeft, TopRight, BottomRight };
  enum class Origin180 : uint8_t { Bottom, Left, Top, Right };
  enum class Origin360 : uint8_t { Bottom, Right, Top, Left };

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void sprite(std::shared_ptr<const Sprite> s) { sprite_ = std::move(s); }
  Type type() const { return type_; }
  void type(Type t) { type_ = t; }
  FillMethod fillMethod() const { return fill_method_; }
  void fillMethod(FillMethod m);
  // An index into the origin enum of the fill method; out-of-range values
  // are clamped to that enum.
  int fillOrigin() const { return fill_origin_; }
  void fillOrigin(int origin);
  // Clamped to [0, 1].
  float fillAmount() const { return fill_amount_; }
  void fillAmount(float amount) { fill_amount_ = mathf::Clamp01(amount); }
  bool fillClockwise() const { return fill_clockwise_; }
  void fillClockwise(bool v) { fill_clockwise_ = v; }
  bool fillCenter() const { return fill_center_; }
  void fillCenter(bool v) { fill_center_ = v; }
  bool preserveAspect() const { return preserve_aspect_; }
  void preserveAspect(bool v) { preserve_aspect_ = v; }

 private:
  std::shared_ptr<const Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fill_method_ = FillMethod::Radial360;
  int fill_origin_ = 0;
  float fill_amount_ = 1;
  bool fill_clockwise_ = true;
  bool fill_center_ = true;
  bool preserve_aspect_ = false;
};

}  // namespace platform
