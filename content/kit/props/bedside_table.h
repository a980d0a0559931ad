// A bedside table on short legs with a drawer that slides out to the left on
// a tap, and a cupboard below it:
//
//   <name>          the table's foot, centred on the floor line
//     Body          the table's picture (Interactive 4): top, cabinet, legs
//     Drawer        what slides: from (0, kBedsideDrawerY) to kBedsideDrawerSlide
//                   further left
//       Inside      the drawer's inner wall, seen over its front (Interactive 2),
//                   hidden behind the body while shut
//       Front       the drawer's front with its knob (Interactive 6)
//       Contents    where things lie in the drawer: between Inside and Front,
//                   so shut they are behind the body and open they show above
//                   the front
//       Touch       OpenThingByTouchVector (moving Drawer) and its BoxCollider2D
//                   (off until a script enables it). Without a picture of its
//                   own it lies behind anything in the drawer with a picture,
//                   so a thing in the open drawer takes the touches on it
//
// The drawer is lighter wood with a bolder outline: it is what a child taps.
// Sizes are world units.
#pragma once

#include <string>

#include "game/characters/sounds.h"
#include "game/minigames/interaction/open_thing_by_touch_vector.h"
#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/sprite.h"

namespace content::kit::props {

inline constexpr float kBedsideWidth = 2.2f;
inline constexpr float kBedsideHeight = 2.5f;
inline constexpr float kBedsideDrawerY = 1.45f;  // the drawer's centre above the foot
inline constexpr float kBedsideDrawerWidth = 1.8f;
inline constexpr float kBedsideDrawerHeight = 0.56f;
inline constexpr float kBedsideDrawerSlide = 1.45f;
// The drawer's touch area, towards the table's back: things at the knob end
// of the open drawer keep their own touches.
inline constexpr platform::Vec2 kBedsideDrawerTouch{1.7f, 1.3f};
inline constexpr float kBedsideDrawerTouchOffset = 0.45f;
inline constexpr float kBedsideDrawerSeconds = 0.5f;
// Sorting orders on "Interactive" of what lies in the drawer.
inline constexpr int kBedsideContentsOrder = 3;

struct BedsideTableOptions {
  std::string name = "BedsideTable";
  Game::Speeches::Sound sound = Game::Speeches::Sound::None;
};

struct BedsideTableProp {
  platform::GameObject* root = nullptr;
  platform::Transform* drawer = nullptr;
  platform::Transform* contents = nullptr;
  Game::OpenThingByTouchVector* drawerController = nullptr;  // on Touch
  platform::BoxCollider2D* drawerCollider = nullptr;
};

// The table with its drawer shut, centred, for a cloud hint ("Kit/Props/BedsideTable_...").
platform::SpritePtr BedsideTablePicture();

// `foot` is the bottom centre, local to `parent`.
BedsideTableProp MakeBedsideTable(platform::Transform& parent, platform::Vec3 foot,
                                  const BedsideTableOptions& options = {});

}  // namespace content::kit::props
