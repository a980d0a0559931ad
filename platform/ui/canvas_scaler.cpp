/*
 * Turns a screen size into the factor from canvas units to pixels, from a floored constant or from
 * the screen's ratios to the reference area.
 */
#include "platform/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "platform/device/device.h"

namespace platform {

float CanvasScaler::scaleFactor() const {
  return ScaleFactorFor(
      {static_cast<float>(Device::screenWidth()), static_cast<float>(Device::screenHeight())});
}

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
  if (scale_mode_ == ScaleMode::ConstantPixelSize) return constant_ > 1e-4f ? constant_ : 1e-4f;
  // A screen not ready yet (zero size) or a bad reference falls back to 1.
  if (screen.x < 1 || screen.y < 1 || reference_.x < 1 || reference_.y < 1) return 1;
  float rw = screen.x / reference_.x;
  float rh = screen.y / reference_.y;
  switch (match_mode_) {
    case ScreenMatchMode::Expand:
      return std::min(rw, rh);
    case ScreenMatchMode::Shrink:
      return std::max(rw, rh);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blending logs treats doubling and halving alike: ratios 2 and 0.5 at match 0.5 give logs 1 and
  // -1, so factor 1, not 1.25.
  float log_w = std::log2(rw), log_h = std::log2(rh);
  return std::exp2(mathf::Lerp(log_w, log_h, match_));
}

}  // namespace platform
