// A feather duster: a wooden handle with a fluffy yellow head.
//
//   <name>          the grip, at the handle's end (the hand holds it there);
//                   SpriteRenderer (the handle up, the feathers on top),
//                   BoxCollider2D over the whole duster, at least
//                   kDusterTouch wide (off until a script enables it)
//
// Sizes are world units.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

inline constexpr float kDusterLength = 1.7f;  // from the grip to the feathers' tip
inline constexpr float kDusterHead = 0.8f;    // the feathers' width
inline constexpr float kDusterTouch = 1.3f;

struct DusterProp {
  platform::GameObject* root = nullptr;
  platform::SpriteRenderer* picture = nullptr;
  platform::BoxCollider2D* collider = nullptr;
};

// Pivot at the grip.
platform::SpritePtr DusterSprite();

// `grip` local to `parent`; `tilt` in degrees (counter-clockwise).
DusterProp MakeDuster(platform::Transform& parent, platform::Vec3 grip, float tilt,
                      const std::string& layer, int order, const std::string& name = "Duster");

}  // namespace content::kit::props
