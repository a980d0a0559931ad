// A step ladder on wheels, to be pushed along the floor and climbed:
//
//   <name>          the foot: the middle of the floor line under the wheels;
//                   SpriteRenderer (Interactive 0); BoxCollider2D over the
//                   whole ladder, at least kRollingLadderTouch wide (off
//                   until a script enables it)
//     Top           a spot in the middle of the top step, where one stands
//
// Sky-blue frame and steps, two dark wheels; a little lighter with a bolder
// outline: it is to be pushed. Sizes are world units.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

inline constexpr float kRollingLadderWidth = 1.5f;
// From the floor to the top of the top step.
inline constexpr float kRollingLadderHeight = 1.7f;
inline constexpr float kRollingLadderTouch = 1.6f;

struct RollingLadderProp {
  platform::GameObject* root = nullptr;
  platform::SpriteRenderer* picture = nullptr;
  platform::BoxCollider2D* collider = nullptr;
  platform::Transform* top = nullptr;
};

// The ladder, pivot at its foot.
platform::SpritePtr RollingLadderSprite();

// `foot` local to `parent`.
RollingLadderProp MakeRollingLadder(platform::Transform& parent, platform::Vec3 foot,
                                    const std::string& name = "RollingLadder");

}  // namespace content::kit::props
