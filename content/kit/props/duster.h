// A feather duster: a wooden handle with a fluffy yellow head.
//
//   <name>          the grip, at the handle's end (a hand holds it there);
//                   BoxCollider2D over the whole duster, at least
//                   kDusterTouch across (off until a script enables it)
//     Picture       the duster lying along the grip's x axis, feathers
//                   forward: so it lies on the floor unturned, and held
//                   in a hand it points the way the hand's bone does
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

inline constexpr float kDusterLength = 1.8f;  // from the grip to the feathers' tip
inline constexpr float kDusterHead = 0.95f;   // the feathers' width
inline constexpr float kDusterTouch = 1.3f;

struct DusterProp {
  platform::GameObject* root = nullptr;
  platform::SpriteRenderer* picture = nullptr;
  platform::BoxCollider2D* collider = nullptr;
};

// Standing up, the pivot at the grip.
platform::SpritePtr DusterSprite();

// `grip` local to `parent`.
DusterProp MakeDuster(platform::Transform& parent, platform::Vec3 grip, const std::string& layer,
                      int order, const std::string& name = "Duster");

}  // namespace content::kit::props
