// The hall's things and the places they belong:
//
//   Boots    a pair of red rain boots   -> ShoeRack   a low slatted rack on the floor
//   Ball     a red ball with a star     -> ToyBasket  a wicker basket; the ball drops in
//   Hat      a yellow bobble hat        -> CoatHook   a peg board on the wall, a scarf on it
//   (a toy box, boxes.h)                -> Shelf      a plank on two brackets, a plant on it
//
//   <Thing>     SpriteRenderer (pivot at the centre), BoxCollider2D (off when
//               made; never smaller than the 1.2-unit touch target)
//   <Place>     the furniture's picture (Interior)
//     Front     (the basket only) its front, drawn over what lies in it
//     Spot      where the thing comes to rest (its centre): a soft glow,
//               hidden until a drag shows it
//
// Things are drawn lighter and bolder than the furniture, so a child sees
// what can be moved. Sizes are world units.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

inline constexpr float kClutterTouchTarget = 1.2f;

inline constexpr platform::Vec2 kBootsSize{1.2f, 1.1f};
inline constexpr float kBallDiameter = 0.9f;
inline constexpr platform::Vec2 kHatSize{1.1f, 1.05f};

inline constexpr platform::Vec2 kShoeRackSize{1.9f, 0.9f};
inline constexpr platform::Vec2 kToyBasketSize{1.6f, 0.85f};
inline constexpr platform::Vec2 kCoatHookSize{1.8f, 0.32f};
inline constexpr platform::Vec2 kShelfSize{2.5f, 0.16f};
inline constexpr float kShelfBracket = 0.42f;

enum class HallThing { Boots, Ball, Hat };

// "Boots", "Ball", "Hat": the thing's object name.
std::string_view NameOf(HallThing thing);

struct ThingProp {
  platform::GameObject* root = nullptr;
  platform::SpriteRenderer* renderer = nullptr;
  platform::BoxCollider2D* collider = nullptr;
};

struct PlaceProp {
  platform::GameObject* root = nullptr;
  platform::SpriteRenderer* picture = nullptr;
  platform::SpriteRenderer* front = nullptr;  // the basket's front; null elsewhere
  platform::GameObject* spot = nullptr;       // inactive
};

platform::SpritePtr HallThingPicture(HallThing thing);

// `at` is the thing's centre, local to `parent`; `tilt` turns it about z
// (degrees), as it lies where it was dropped.
ThingProp MakeHallThing(platform::Transform& parent, HallThing thing, platform::Vec3 at,
                        float tilt = 0, const std::string& layer = "Default", int order = 10);

// `foot` is the bottom centre on the floor; the spot holds the boots.
PlaceProp MakeShoeRack(platform::Transform& parent, platform::Vec3 foot);
// `foot` is the bottom centre; the spot holds the ball half inside. The front
// is on `frontLayer` at `frontOrder`: above the ball once it lies in it.
PlaceProp MakeToyBasket(platform::Transform& parent, platform::Vec3 foot,
                        const std::string& frontLayer = "Default", int frontOrder = 20);
// `at` is the board's centre on the wall; the hat hangs on the middle peg.
PlaceProp MakeCoatHook(platform::Transform& parent, platform::Vec3 at);
// `top` is the plank's top centre; the spot is for a thing `restHeight` tall
// standing `spotX` from the centre.
PlaceProp MakeShelf(platform::Transform& parent, platform::Vec3 top, float spotX, float restHeight);

}  // namespace content::kit::props
