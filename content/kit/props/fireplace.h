// A cosy fireplace: a brick surround under a wooden mantel shelf, a dark
// hearth with logs and a flickering fire, a warm glow on the floor.
//
//   <name>        the fireplace's foot, centred on the floor line;
//                 SpriteRenderer: the surround and mantel (Interior 0);
//                 BackgroundSound: the fire's crackle, when asked
//     Fire        the flames over the logs (Interior 2), breathing
//     Glow        the fire's light on the floor in front (Interior 1)
//     IronSpot    on the floor against the surround's left side: where
//                 a fire iron stands
//
// Warm red brick, one main colour; nothing on it is touched. Sizes are
// world units.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

inline constexpr float kFireplaceWidth = 2.8f;
// The mantel shelf's top above the floor.
inline constexpr float kFireplaceHeight = 2.5f;
// The mantel reaches this far past the surround on each side.
inline constexpr float kFireplaceMantelOut = 0.2f;
// The fire grows and shrinks by this much, once each way in this time.
inline constexpr float kFireplaceFlicker = 0.08f;
inline constexpr float kFireplaceFlickerSeconds = 0.7f;

struct FireplaceOptions {
  std::string name = "Fireplace";
  bool crackle = true;
  float crackleVolume = 0.2f;
};

struct FireplaceProp {
  platform::GameObject* root = nullptr;
  platform::SpriteRenderer* body = nullptr;
  platform::SpriteRenderer* fire = nullptr;
  platform::SpriteRenderer* glow = nullptr;
  platform::Transform* ironSpot = nullptr;
};

// `foot` is the bottom centre, local to `parent`.
FireplaceProp MakeFireplace(platform::Transform& parent, platform::Vec3 foot,
                            const FireplaceOptions& options = {});

}  // namespace content::kit::props
