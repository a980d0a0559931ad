// A garland of little pennants on a sagging string, for over a door or
// across a wall: a room made festive.
//
//   <name>     SpriteRenderer (the garland, pivot at the middle of the line
//              between its two ends)
//
// Red, yellow and teal flags in turn. Sizes are world units.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/sprite.h"

namespace content::kit::props {

inline constexpr float kGarlandWidth = 2.8f;
inline constexpr float kGarlandSag = 0.3f;
inline constexpr int kGarlandFlags = 5;

struct GarlandOptions {
  std::string name = "Garland";
  std::string layer = "Interior";
  int order = 20;
  float width = kGarlandWidth;
};

platform::SpritePtr GarlandPicture(float width = kGarlandWidth);

// `at` is the middle between the string's ends, local to `parent`.
platform::GameObject& MakeGarland(platform::Transform& parent, platform::Vec3 at,
                                  const GarlandOptions& options = {});

}  // namespace content::kit::props
