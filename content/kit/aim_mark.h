// The aim mark of a draggable: a soft white disc with a rim, drawn at the
// place an object belongs while it is dragged. White, so that the drag
// controller's aim colour tints it (a faint grey by default).
#pragma once

#include "platform/render/sprite.h"

namespace content::kit {

// One shared picture, 1.2 units across.
platform::SpritePtr AimMark();

}  // namespace content::kit
