/*
 * Widens a list of transforms once at start, by a factor worked out from the current screen size.
 */
#include "game/minigames/interaction/auto_aspect_ratio.h"

#include "platform/device/device.h"

namespace Game {

double AutoAspectRatio::Ratio() {
  const double width = platform::Device::screenWidth();
  const double height = platform::Device::screenHeight();
  // A window being created or minimised reports no size: leave things as drawn.
  if (width <= 0 || height <= 0) return 1;
  // On a 2400x1080 screen the 16:9 width is 1080 / 9 * 16 = 1920, so the ratio is 2400 / 1920 +
  // 0.02 = 1.27.
  return width / (height / 9 * 16) + 0.02;
}

float AutoAspectRatio::GetScaleRatio(float etalonX) const {
  return static_cast<float>(Ratio() * etalonX);
}

void AutoAspectRatio::Start() {
  Scale();
}

void AutoAspectRatio::Scale() {
  if (_transformsToResize.empty() || !_transformsToResize.front()) return;
  // Read before the loop, which overwrites the first entry too. It is the current scale, so a
  // second call multiplies again: 1, then 1.27, then about 1.61.
  const float x = GetScaleRatio(_transformsToResize.front()->localScale().x);
  for (const auto& t : _transformsToResize) {
    if (!t) continue;
    const platform::Vec3 s = t->localScale();
    t->localScale({x, s.y, s.z});
  }
}

}  // namespace Game
