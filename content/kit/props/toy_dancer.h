// Mother's toy: a little dancer on a round music-box stand, arms raised over
// her head, in a wide pink skirt.
//
//   <name>        the stand's bottom centre
//     Picture     SpriteRenderer, pivot at the stand's bottom centre
//
// Pink and gold, bright against the teal chest it comes out of. Sizes are
// world units.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

inline constexpr float kToyDancerWidth = 0.7f;
inline constexpr float kToyDancerHeight = 1.05f;

struct ToyDancerOptions {
  std::string name = "ToyDancer";
  std::string layer = "Default";
  int order = 24;
};

struct ToyDancerProp {
  platform::GameObject* root = nullptr;
  platform::SpriteRenderer* picture = nullptr;
};

// The dancer's picture, pivot at the stand's bottom centre.
platform::SpritePtr ToyDancerPicture();

// `foot` is the stand's bottom centre, local to `parent`.
ToyDancerProp MakeToyDancer(platform::Transform& parent, platform::Vec3 foot,
                            const ToyDancerOptions& options = {});

}  // namespace content::kit::props
