// A folded newspaper lying flat, to be slid under a door:
//
//   <name>        the paper's centre; BoxCollider2D (off until a script
//                 enables it), at least the touch size
//     Picture     the paper's picture (Interactive 4), centred
//
// Newsprint off-white with a bold outline, a headline and columns of print
// in soft grey so that it reads as a newspaper at a glance. Sizes are world
// units.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

inline constexpr float kNewspaperWidth = 1.7f;
inline constexpr float kNewspaperHeight = 0.62f;
inline constexpr platform::Vec2 kNewspaperTouchSize{1.8f, 1.2f};
inline constexpr int kNewspaperOrder = 4;

struct NewspaperProp {
  platform::GameObject* root = nullptr;
  platform::SpriteRenderer* picture = nullptr;
  platform::BoxCollider2D* collider = nullptr;
};

// The newspaper's picture ("Kit/Props/Newspaper_..."), centred.
platform::SpritePtr NewspaperPicture();

// `at` is the paper's centre, local to `parent`.
NewspaperProp MakeNewspaper(platform::Transform& parent, platform::Vec3 at,
                            const std::string& name = "Newspaper");

}  // namespace content::kit::props
