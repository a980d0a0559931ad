// The map's pulsation: the breathing of the current point and of the
// hidden-object panel button, with its tints.
#pragma once

#include "platform/base/math.h"
#include "platform/object/transform.h"
#include "platform/tween/sequence.h"
#include "platform/ui/image.h"

namespace Game::MapLook {

// The tints, in the house's soft tones rather than full-strength ones: they
// multiply a white point, so a tint is the colour the point shows.
inline constexpr platform::Color kYellow = platform::Color::Hex(0xFFD95A);
inline constexpr platform::Color kGreen = platform::Color::Hex(0xA5D86E);
inline constexpr platform::Color kCyan = platform::Color::Hex(0xA8E4EC);

// An endless (restart) sequence of four linear steps of `step` seconds:
// down to start - amplitude, back, up to start + amplitude, back. With an
// image, the image turns yellow at the start of every loop, green with the
// third step and yellow again with the fourth. The sequence holds the
// transform and the image only through tweens that die with them.
platform::Sequence Pulsation(platform::Transform& transform, platform::Image* image,
                             platform::Vec3 start, platform::Vec3 amplitude, float step);

}  // namespace Game::MapLook
