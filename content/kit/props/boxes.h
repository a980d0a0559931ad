// Cardboard boxes: a plain taped box (for piles to climb or push) and an
// open toy box with its flaps up and toys peeking over the rim.
//
//   <name>      SpriteRenderer (the box; pivot at the body's centre, so boxes
//               stack body on body whatever the flaps do);
//               BoxCollider2D over the body when asked, off until a script
//               enables it, never smaller than the 1.2-unit touch target
//
// Cardboard tan with a darker lid seam and a handle slot; a box the child
// moves is drawn a little lighter with a bolder outline. Sizes are world units.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

inline constexpr float kBoxWidth = 1.3f;
inline constexpr float kBoxHeight = 1.0f;
// How far the open flaps reach out sideways and up from the body's top.
inline constexpr float kBoxFlapOut = 0.22f;
inline constexpr float kBoxFlapUp = 0.36f;
inline constexpr float kBoxTouchTarget = 1.2f;

struct BoxOptions {
  std::string name = "Box";
  float width = kBoxWidth;
  float height = kBoxHeight;
  bool open = false;         // flaps up, toys peeking out
  bool interactive = false;  // lighter, bolder outline: a box the child moves
  bool collider = false;
  std::string layer = "Default";
  int order = 10;
};

struct BoxProp {
  platform::GameObject* root = nullptr;
  platform::SpriteRenderer* renderer = nullptr;
  platform::BoxCollider2D* collider = nullptr;  // null unless asked for
};

// The box's picture, pivot at the body's centre.
platform::SpritePtr CardboardBoxPicture(float width, float height, bool open, bool interactive);

// `at` is the body's centre, local to `parent`.
BoxProp MakeCardboardBox(platform::Transform& parent, platform::Vec3 at,
                         const BoxOptions& options = {});

}  // namespace content::kit::props
