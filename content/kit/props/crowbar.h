// A crowbar: a bright red steel bar, straight, with a curved claw at its
// right end, lying on its side.
//
//   <name>        the bar's middle, where a hand closes on it; BoxCollider2D
//                 over the whole bar, never thinner than kCrowbarTouch (off
//                 until a script enables it)
//     Picture     SpriteRenderer (Interactive), centred on the middle
//
// A child moves it, so it is drawn a little lighter with a bolder outline.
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

inline constexpr float kCrowbarLength = 1.9f;
inline constexpr float kCrowbarThickness = 0.26f;
// How high the claw curls above the bar's axis.
inline constexpr float kCrowbarClaw = 0.5f;
inline constexpr float kCrowbarTouch = 1.2f;

struct CrowbarOptions {
  std::string name = "Crowbar";
  std::string layer = "Interactive";
  int order = 10;
};

struct CrowbarProp {
  platform::GameObject* root = nullptr;
  platform::SpriteRenderer* picture = nullptr;
  platform::BoxCollider2D* collider = nullptr;
};

// The crowbar's picture, pivot at the bar's middle.
platform::SpritePtr CrowbarPicture();

// `at` is the bar's middle, local to `parent`; `degrees` its turn about z.
CrowbarProp MakeCrowbar(platform::Transform& parent, platform::Vec3 at, float degrees = 0,
                        const CrowbarOptions& options = {});

}  // namespace content::kit::props
