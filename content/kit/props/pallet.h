// What blocks a doorway: a wooden pallet on the floor and the things piled
// on it (a slatted crate of apples and a tied sack; the cardboard box is
// boxes.h), and the glowing floor spots where they are put away.
//
//   Pallet      SpriteRenderer (pivot at the bottom centre, on the floor)
//   <Thing>     SpriteRenderer (pivot at the centre), BoxCollider2D (off when
//               made; never smaller than the 1.2-unit touch target)
//   <name>      a spot where a thing comes to rest (its centre): a soft
//               glow behind it, hidden until a drag shows it
//
// Things are drawn lighter and bolder than the pallet, so a child sees what
// can be moved. Sizes are world units.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

inline constexpr platform::Vec2 kPalletSize{3.9f, 0.4f};
inline constexpr platform::Vec2 kCrateSize{1.5f, 1.15f};
inline constexpr platform::Vec2 kSackSize{1.2f, 1.45f};
inline constexpr float kPalletTouchTarget = 1.2f;

enum class PalletThing { Crate, Sack };

struct PalletProp {
  platform::GameObject* root = nullptr;
  platform::SpriteRenderer* renderer = nullptr;
};

struct PalletThingProp {
  platform::GameObject* root = nullptr;
  platform::SpriteRenderer* renderer = nullptr;
  platform::BoxCollider2D* collider = nullptr;
};

platform::SpritePtr PalletPicture();
platform::SpritePtr PalletThingPicture(PalletThing thing);

// `foot` is the pallet's bottom centre on the floor, local to `parent`.
PalletProp MakePallet(platform::Transform& parent, platform::Vec3 foot,
                      const std::string& layer = "Default", int order = 5);
// `at` is the thing's centre; "Crate" or "Sack".
PalletThingProp MakePalletThing(platform::Transform& parent, PalletThing thing, platform::Vec3 at,
                                float tilt = 0, const std::string& layer = "Default",
                                int order = 10);
// A hidden spot at `at` whose glow is `width` wide and a little flattened.
platform::GameObject& MakeFloorSpot(platform::Transform& parent, const std::string& name,
                                    platform::Vec3 at, float width,
                                    const std::string& layer = "Interior", int order = 30);

}  // namespace content::kit::props
