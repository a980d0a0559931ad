// The map's pulsation: the breathing of the current point and of the
// hidden-object panel button, with its tints.
#pragma once

#include "platform/base/math.h"
#include "platform/object/transform.h"
#include "platform/tween/sequence.h"
#include "platform/ui/image.h"

namespace Game::MapLook {

inline constexpr platform::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr platform::Color kGreen{0, 1, 0, 1};
inline constexpr platform::Color kCyan{0, 1, 1, 1};

// An endless (restart) sequence of four linear steps of `step` seconds:
// down to start - amplitude, back, up to start + amplitude, back. With an
// image, the image turns yellow at the start of every loop, green with the
// third step and yellow again with the fourth. The sequence holds the
// transform and the image only through tweens that die with them.
platform::Sequence Pulsation(platform::Transform& transform, platform::Image* image,
                             platform::Vec3 start, platform::Vec3 amplitude, float step);

}  // namespace Game::MapLook
