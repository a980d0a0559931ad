// A tall cupboard with one big door and three shelves inside, too high at
// the top for a little one standing on the floor.
//
//   <name>        the cupboard's foot centre on the floor
//     Body        the carcass and its dark inside with the shelves (Default 0)
//     Shelf0-2    spots on the shelves' tops, bottom to top, at the middle
//     Leaf        the door's hinge, on the right edge; BoxCollider2D over the
//                 door (off until a script enables it). It turns about y
//                 (from 0 to kCupboardOpenAngle), nearly edge-on beside the
//                 cupboard once open; the scene puts the door's controller here
//       Picture   the door's picture (Default 30: in front of what stands
//                 inside, which uses orders below it)
//
// Wood, with a cream panel and a round knob on the door. Sizes are world
// units.
#pragma once

#include <array>
#include <string>

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

inline constexpr float kCupboardWidth = 3.0f;
inline constexpr float kCupboardHeight = 5.5f;
// The shelves' tops above the foot, bottom to top.
inline constexpr std::array<float, 3> kCupboardShelves{0.75f, 2.35f, 3.95f};
inline constexpr float kCupboardOpenAngle = 100;
inline constexpr float kCupboardTurnSeconds = 0.5f;
inline constexpr int kCupboardInsideOrder = 10;  // what stands on the shelves: up to 29

struct CupboardOptions {
  std::string name = "Cupboard";
  std::string layer = "Default";
};

struct CupboardProp {
  platform::GameObject* root = nullptr;
  std::array<platform::Transform*, 3> shelves{};
  platform::GameObject* leaf = nullptr;
  platform::BoxCollider2D* collider = nullptr;
  platform::SpriteRenderer* door = nullptr;
};

// The closed door's picture, for a bubble.
platform::SpritePtr CupboardDoorPicture();

// `foot` is the cupboard's bottom centre, local to `parent`.
CupboardProp MakeCupboard(platform::Transform& parent, platform::Vec3 foot,
                          const CupboardOptions& options = {});

}  // namespace content::kit::props
