// A ballpoint pen lying on its side, tip to the right: thin enough to push
// a key out of a lock from the other side.
//
//   <name>        the pen's centre; BoxCollider2D (off until a script
//                 enables it), the touch size around the thin pen
//     Picture     the pen's picture (Interactive 6), centred
//
// Blue with a bold outline, a clip on the cap and a brass tip. Sizes are
// world units.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

inline constexpr float kPenLength = 1.25f;
inline constexpr float kPenThick = 0.2f;
inline constexpr platform::Vec2 kPenTouchSize{1.3f, 1.2f};
inline constexpr int kPenOrder = 6;

struct PenProp {
  platform::GameObject* root = nullptr;
  platform::SpriteRenderer* picture = nullptr;
  platform::BoxCollider2D* collider = nullptr;
};

// The pen's picture ("Kit/Props/Pen_..."), centred.
platform::SpritePtr PenPicture();

// `at` is the pen's centre, local to `parent`; `angle` its turn about z.
PenProp MakePen(platform::Transform& parent, platform::Vec3 at, float angle = 0,
                const std::string& name = "Pen");

}  // namespace content::kit::props
