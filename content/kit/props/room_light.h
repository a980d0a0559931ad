// The light of a dark room: the dark laid over the room, and the rays a
// mirror throws once it is clean.
//
//   <name>            RoomDark: a night-blue sheet over the whole room
//   <name>Rays        the rays' root at the mirror's glass
//     Glow            a round soft glow on the glass
//     Ray0..          long soft wedges fanning out from the glass
//
// The dark is one flat colour: how dark the room is, is its renderer's
// alpha. The rays' pictures are soft and half transparent at their
// brightest, so at alpha 1 they light the room without hiding it. Sizes are
// world units, angles degrees counter-clockwise from pointing right.
#pragma once

#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

inline constexpr float kRayLength = 7.5f;
inline constexpr float kRayWidth = 1.9f;  // at its far end
inline constexpr float kRayGlow = 1.4f;   // the glow's radius

struct RoomDarkProp {
  platform::GameObject* root = nullptr;
  platform::SpriteRenderer* picture = nullptr;
};

struct MirrorRaysProp {
  platform::GameObject* root = nullptr;
  // The glow first, then the rays; all at alpha `alpha`.
  std::vector<platform::SpriteRenderer*> pictures;
};

// A sheet of `size` centred on `at` (local to `parent`) at `alpha`.
RoomDarkProp MakeRoomDark(platform::Transform& parent, platform::Vec3 at, platform::Vec2 size,
                          float alpha, const std::string& layer, int order,
                          const std::string& name = "RoomDark");

// Rays from `at` (local to `parent`) at the given angles, on `layer` from `order` up.
MirrorRaysProp MakeMirrorRays(platform::Transform& parent, platform::Vec3 at,
                              const std::vector<float>& angles, float alpha,
                              const std::string& layer, int order,
                              const std::string& name = "MirrorRays");

}  // namespace content::kit::props
