// A padlock hanging by its shackle, for a script to knock open:
//
//   <name>          origin at the top of the shackle (where it hangs), so a
//                   turn about z swings the body aside; BoxCollider2D over
//                   the body, at least kPadlockTouch across (off until a
//                   script enables it)
//     Picture       the brass body with its keyhole and the iron shackle
//                   (Interactive 20)
//
// Brass yellow, a little lighter with a bolder outline: it is to be tapped.
// The picture alone is also what a thought bubble shows (PadlockSprite).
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

inline constexpr float kPadlockWidth = 0.72f;
inline constexpr float kPadlockBody = 0.62f;
inline constexpr float kPadlockShackle = 0.42f;
inline constexpr float kPadlockTouch = 1.3f;

struct PadlockProp {
  platform::GameObject* root = nullptr;
  platform::BoxCollider2D* collider = nullptr;
  platform::SpriteRenderer* picture = nullptr;
};

// The whole padlock, pivot at the top of its shackle.
platform::SpritePtr PadlockSprite();

// `hangAt` is the top of the shackle, local to `parent`.
PadlockProp MakePadlock(platform::Transform& parent, platform::Vec3 hangAt,
                        const std::string& name = "Padlock");

}  // namespace content::kit::props
