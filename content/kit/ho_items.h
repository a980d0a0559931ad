// The hidden-object game's items: a procedural picture for every kind of
// `HOType` (except `Empty`) in the three sizes, and the item database the
// levels place from.
//
// Each item has three pictures of one canvas size, cached as resources like
// the other kit pictures: the item itself ("Kit/HO/<Type>_<Size>", parts
// outlined in the house's dark brown), its hint halo ("..._outline": a light
// ring around the silhouette, never over it) and its soft drop shadow
// ("..._shadow"). The canvas keeps a margin for halo and shadow, so the three
// line up with the same centred pivot.
#pragma once

#include <vector>

#include "game/hidden_objects/ho_size.h"
#include "game/hidden_objects/ho_template.h"
#include "game/hidden_objects/ho_type.h"
#include "platform/base/math.h"
#include "platform/render/sprite.h"

namespace content::kit {

// Side of an item's square canvas in pixels (100 per unit).
int HOItemPixels(Game::HOSize size);
// The collider of an item: its picture, but never under the 1.2-unit touch
// target.
platform::Vec2 HOItemColliderSize(Game::HOSize size);

// Null for `Empty` and for values outside the enum.
platform::SpritePtr HOItemPicture(Game::HOType type, Game::HOSize size);
platform::SpritePtr HOItemOutline(Game::HOType type, Game::HOSize size);
platform::SpritePtr HOItemShadow(Game::HOType type, Game::HOSize size);

// Named "<Type>_<Size>". `build` gives the object its picture and collider on
// the "Interactive" layer, the halo as child 0 (transparent until a hint) and
// the shadow as child 1, then the `HiddenObject` of that kind and size.
Game::HOTemplate HOItemTemplate(Game::HOType type, Game::HOSize size);
// Every kind but `Empty` in every size, kinds in enum order, sizes small to
// large.
std::vector<Game::HOTemplate> HOItemDatabase();

}  // namespace content::kit
