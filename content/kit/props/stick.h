// A long wooden stick with a forked tip, to be carried and held:
//
//   <name>          origin at the grip, kStickGrip from the butt end; the
//                   stick runs from it at kStickAngle (down and to the left,
//                   unturned), the way a hand holds it: a character's hand
//                   bone sets its turn, which leaves it sloping out beside
//                   the body at rest and up ahead when the arms go up;
//                   SpriteRenderer (Default 0); BoxCollider2D: the square
//                   around the sloping stick, at least kStickTouch (off
//                   until a script enables it)
//
// Wood dark (#8E5A35), a little lighter with a bolder outline: it is to be
// carried. Sizes are world units.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

inline constexpr float kStickLength = 2.3f;
inline constexpr float kStickThick = 0.2f;
inline constexpr float kStickGrip = 0.35f;
inline constexpr float kStickTouch = 1.2f;
// Degrees from +x, the stick's direction from the grip in its own frame.
inline constexpr float kStickAngle = -135;

struct StickProp {
  platform::GameObject* root = nullptr;
  platform::SpriteRenderer* picture = nullptr;
  platform::BoxCollider2D* collider = nullptr;
};

// The stick at kStickAngle, pivot at the grip.
platform::SpritePtr StickSprite();

// `grip` local to `parent`; `degrees` turns the stick about z.
StickProp MakeStick(platform::Transform& parent, platform::Vec3 grip, float degrees,
                    const std::string& name = "Stick");

}  // namespace content::kit::props
