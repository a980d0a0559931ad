// Pictures of the hidden-object scene's interface in the house style: the
// result panel's star, the top panel's cell, the clock (face, radial fill,
// hand), the hint button (back, question mark) and the progress bar. All are
// cached like the other kit pictures ("Kit/..." resources).
#pragma once

#include "platform/render/sprite.h"

namespace content::kit {

platform::SpritePtr HOResultStar();
// Slices: the cell behind an item's icon and counter.
platform::SpritePtr HOCellBack();
platform::SpritePtr HOClockFace();
// White, for a radial fill tinted by the scene.
platform::SpritePtr HOClockFill();
// Pivot at its lower end, so it turns about the clock's centre.
platform::SpritePtr HOClockHand();
platform::SpritePtr HOHintBack();
platform::SpritePtr HOHintQuestion();
// Slices: the trough and the filling of the progress bar.
platform::SpritePtr HOProgressTrough();
platform::SpritePtr HOProgressFill();

}  // namespace content::kit
