// Language flags for the language picker, drawn procedurally in the house
// style (rounded, outlined). Each sprite is named after the language's
// member name ("English", "Russian"), which is how the language button maps
// its flags; languages without a drawing of their own get two stripes in
// colours picked from the name.
#pragma once

#include <vector>

#include "core/language.h"
#include "platform/render/sprite.h"

namespace content::kit {

inline constexpr int kFlagWidth = 120;
inline constexpr int kFlagHeight = 80;

// Registered in the resources as "Kit/Flags/<member name>".
platform::SpritePtr Flag(Kelto::Language language);
// The flags of `languages`, in that order.
std::vector<platform::SpritePtr> Flags(const std::vector<Kelto::Language>& languages);

}  // namespace content::kit
