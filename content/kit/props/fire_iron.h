// The fire iron: a slate-grey poker with a hook at its tip and a brass grip.
//
//   <name>        the grip: its origin is where a hand closes on the iron
//                 (what a character takes); at rotation 0 the iron stands
//                 upright around it, hook at the top
//     Iron        BoxCollider2D over the whole iron (off until a script
//                 enables it), never thinner than the 1.2-unit touch target.
//                 Its origin lies on the shaft kFireIronGrip from the grip;
//                 the shaft runs along its +x to the knob and, the other way,
//                 on for kFireIronHook before it curls into the hook
//       Picture   SpriteRenderer (Interactive)
//
// A child moves it, so it is drawn a little lighter with a bolder outline.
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

// From the iron's origin to the knob's end.
inline constexpr float kFireIronLength = 1.35f;
// From the iron's origin to the hand: how far past the hand it reaches
// before the hook.
inline constexpr float kFireIronGrip = 0.79f;
// The straight shaft past the origin, up to the hook's curl.
inline constexpr float kFireIronHook = 0.22f;
inline constexpr float kFireIronTouchTarget = 1.3f;

struct FireIronOptions {
  std::string name = "FireIron";
  std::string layer = "Interactive";
  int order = 10;
};

struct FireIronProp {
  platform::GameObject* root = nullptr;  // the grip
  platform::GameObject* iron = nullptr;
  platform::SpriteRenderer* renderer = nullptr;
  platform::BoxCollider2D* collider = nullptr;
};

// The iron's picture, pivot at the iron's origin, shaft along +x.
platform::SpritePtr FireIronPicture();

// Where the grip is when the iron stands on its knob at `foot`, leaning by
// `degrees` (counter-clockwise) about it.
platform::Vec3 FireIronGripStandingAt(platform::Vec3 foot, float degrees);

// `grip` is local to `parent`; `degrees` turns the upright iron about it.
FireIronProp MakeFireIron(platform::Transform& parent, platform::Vec3 grip, float degrees = 0,
                          const FireIronOptions& options = {});

}  // namespace content::kit::props
