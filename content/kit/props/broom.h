// A broom: a long wooden handle and a fan of straw bristles, to sweep with.
//
//   <name>        origin at the grip, kBroomGrip from the handle's butt; the
//                 broom runs from it at kBroomAngle (down and to the left,
//                 unturned), the way a hand holds it: a character's hand
//                 bone sets its turn, which leaves it sloping out beside the
//                 body at rest and up ahead, bristles first, when the arms
//                 go up; BoxCollider2D: the square around the sloping broom,
//                 at least kBroomTouch (off until a script enables it)
//     Picture     SpriteRenderer (Interactive kBroomOrder), the broom along
//                 the picture's +x from the grip, turned by kBroomAngle
//
// Straw-yellow bristles bound with a red band on a light wooden handle,
// drawn lighter with a bolder outline: it is to be carried. Sizes are world
// units.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

// From the butt of the handle to the bristles' ends.
inline constexpr float kBroomLength = 2.5f;
inline constexpr float kBroomGrip = 0.4f;
// The bristles' part of the length, and their width at the ends.
inline constexpr float kBroomHead = 0.85f;
inline constexpr float kBroomSpread = 0.8f;
inline constexpr float kBroomTouch = 1.3f;
// Degrees from +x: the broom's direction from the grip in its own frame.
inline constexpr float kBroomAngle = -135;
inline constexpr int kBroomOrder = 10;

struct BroomProp {
  platform::GameObject* root = nullptr;  // the grip
  platform::SpriteRenderer* picture = nullptr;
  platform::BoxCollider2D* collider = nullptr;
};

// The broom along +x from the grip (the pivot), bristles at the far end.
platform::SpritePtr BroomPicture();

// The grip of a broom that stands on its bristles' ends at `foot`, leaning
// `lean` degrees from upright (positive: its top to the right).
platform::Vec3 BroomGripStandingAt(platform::Vec3 foot, float lean);
// The root's turn for that broom.
float BroomTurnStanding(float lean);

// `grip` local to `parent`; `degrees` turns the broom about z.
BroomProp MakeBroom(platform::Transform& parent, platform::Vec3 grip, float degrees,
                    const std::string& name = "Broom");

}  // namespace content::kit::props
