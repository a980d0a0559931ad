// A wooden kitchen chair seen from the side, its back on the left: a seat a
// small one can climb onto to reach higher.
//
//   <name>      the chair's foot centre on the floor; SpriteRenderer (the
//               chair, pivot at the foot); BoxCollider2D over the chair (off
//               until a script enables it)
//     Seat      a spot on the seat's top, a little right of its middle, where
//               a character stands
//
// Red paint over wood, lighter with a bolder outline: a thing to be moved.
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

inline constexpr float kChairWidth = 1.6f;
inline constexpr float kChairSeatHeight = 1.25f;
inline constexpr float kChairBackHeight = 2.5f;
// Where the feet of one standing on it go, from the chair's foot.
inline constexpr platform::Vec2 kChairSeat{0.15f, kChairSeatHeight - 0.08f};

struct ChairOptions {
  std::string name = "Chair";
  std::string layer = "Default";
  int order = 5;
};

struct ChairProp {
  platform::GameObject* root = nullptr;
  platform::SpriteRenderer* picture = nullptr;
  platform::BoxCollider2D* collider = nullptr;
  platform::Transform* seat = nullptr;
};

// The chair's picture ("Kit/Props/Chair_..."), pivot at the foot centre.
platform::SpritePtr ChairPicture();

// `foot` is the chair's bottom centre, local to `parent`.
ChairProp MakeChair(platform::Transform& parent, platform::Vec3 foot,
                    const ChairOptions& options = {});

}  // namespace content::kit::props
