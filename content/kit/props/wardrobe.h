// A tall wardrobe with two doors shut for good, on short feet under a
// broad cornice: a piece of furniture to stand beside, too high at the top
// for a little one, and a flat top to lay things on.
//
//   <name>      the wardrobe's foot centre on the floor; SpriteRenderer
//               (pivot at the foot centre)
//     Top       the spot at the middle of its top, where things lie
//
// Wood with cream panels and two brass knobs meeting in the middle. It is
// not to be touched, so it has no collider. Sizes are world units.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

inline constexpr float kWardrobeWidth = 3.0f;   // the carcass, without the cornice
inline constexpr float kWardrobeHeight = 5.4f;  // foot to top, with the cornice

struct WardrobeOptions {
  std::string name = "Wardrobe";
  std::string layer = "Default";
  int order = 0;
};

struct WardrobeProp {
  platform::GameObject* root = nullptr;
  platform::SpriteRenderer* renderer = nullptr;
  platform::Transform* top = nullptr;
};

platform::SpritePtr WardrobePicture();

// `foot` is the wardrobe's bottom centre, local to `parent`.
WardrobeProp MakeWardrobe(platform::Transform& parent, platform::Vec3 foot,
                          const WardrobeOptions& options = {});

}  // namespace content::kit::props
