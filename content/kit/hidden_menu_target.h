// The developer menu's hidden tap target: a clear square in a corner of a
// scene's canvas that takes taps and shows nothing.
#pragma once

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/ui/rect_transform.h"

namespace content::kit {

// `anchor` is the corner ((1, 1): top right); `side` in the canvas's units.
platform::RectTransform& AddHiddenMenuTarget(platform::Transform& canvas, platform::Vec2 anchor,
                                             float side);

}  // namespace content::kit
