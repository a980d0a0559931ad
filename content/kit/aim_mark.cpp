/*
 * Draws the aim disc on the first call and keeps it in a function-local static, so later calls
 * share one sprite and must not alter it.
 */
#include "content/kit/aim_mark.h"

#include "content/kit/pictures.h"

namespace content::kit {

namespace {

constexpr int kDiameter = 120;
constexpr float kRim = 10;

}  // namespace

platform::SpritePtr AimMark() {
  static const platform::SpritePtr mark =
      Disc(kDiameter, {.fill = platform::Color::White(),
                       .shine = 0,
                       .outline = kRim,
                       .outlineColor = platform::Color(0.8f, 0.8f, 0.8f),
                       .shadow = 0});
  return mark;
}

}  // namespace content::kit
