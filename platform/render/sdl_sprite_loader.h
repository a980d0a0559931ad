// PNG (and other SDL2_image formats) pictures as sprites of the resources.
//
// `RegisterSdlSpriteLoader` installs the Resources loader for Sprite: a
// mounted "Pictures/door.png" loads as `Resources::Load<Sprite>("Pictures/door")`
// with its pixels (RGBA8, bottom row first), so the sprite has its size and
// bounds headless too and the window back end draws it. Decoding needs no
// display. `Resources::Reset` drops loaders: register after the boot.
#pragma once

#include <memory>
#include <string>

#include "platform/render/sprite.h"

namespace platform {

// Sprites get `pixels_per_unit` and a centred pivot.
void RegisterSdlSpriteLoader(float pixels_per_unit = 100);

// Decodes one file; null (and the decoder's reason in `error`) when it cannot.
SpritePtr LoadSpriteFile(const std::string& file, float pixels_per_unit = 100,
                         std::string* error = nullptr);

}  // namespace platform
