// The "Nointernet" sprite of the no-connection notice: a wireless sign with
// a red stroke across it on a cream disc, in the house style.
#pragma once

#include "platform/render/sprite.h"

namespace content::kit {

inline constexpr const char* kNoInternetSprite = "Nointernet";

// Paints the picture (once per resource reset).
platform::SpritePtr NoInternetPicture();
// Registers it as the resource sprite "Nointernet", painted on its first load.
void RegisterNoInternetPicture();

}  // namespace content::kit
