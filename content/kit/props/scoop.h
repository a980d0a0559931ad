// The water scoop: a round bowl with a wooden handle, to carry water in.
//
//   <name>        the scoop's centre, turned half round (kScoopTurn);
//                 BoxCollider2D (off until a script enables it), larger
//                 than the picture
//     Turn        turned half round back, so the picture stands upright
//       Picture   the scoop's picture (Interactive 5), the bowl on the
//                 right, the handle rising to the left
//
// Why the two half turns: a hand holds things in the frame of its bone, and
// the family's hand bones point back along the forearm. Held, the root takes
// the bone's frame and the turn puts the picture's frame forward of the
// hand, the side an object held out is on. A place the scoop is put on must
// be turned by kScoopTurn as well, since a drop turns the scoop to its place.
//
// Red with a bold outline: a thing to be touched. Sizes are world units.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

inline constexpr float kScoopWidth = 1.5f;  // bowl and handle
inline constexpr float kScoopBowl = 0.9f;   // the bowl's width
inline constexpr float kScoopHeight = 0.75f;
inline constexpr platform::Vec2 kScoopTouchSize{1.6f, 1.3f};
inline constexpr int kScoopOrder = 5;
inline constexpr float kScoopTurn = 180;

struct ScoopOptions {
  std::string name = "Scoop";
  std::string sortingLayer = "Interactive";
  int sortingOrder = kScoopOrder;
};

struct ScoopProp {
  platform::GameObject* root = nullptr;
  platform::Transform* turn = nullptr;
  platform::SpriteRenderer* picture = nullptr;
  platform::BoxCollider2D* collider = nullptr;
};

// The scoop's picture ("Kit/Props/Scoop_..."), centred.
platform::SpritePtr ScoopPicture();

// `at` is the scoop's centre, local to `parent`.
ScoopProp MakeScoop(platform::Transform& parent, platform::Vec3 at,
                    const ScoopOptions& options = {});

}  // namespace content::kit::props
