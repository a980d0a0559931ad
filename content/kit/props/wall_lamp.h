// A lamp on the wall and its light switch, for a room that starts dark:
//
//   <name>          the lamp's wall mount
//     Lamp          the lamp: a brass arm up from a round wall plate to a
//                   bulb under a yellow shade, unlit
//                   (Interior kWallLampOrder)
//     Light         inactive until the lamp is switched on
//       Glow        a wide warm glow around the lamp (Interior, under the lamp)
//       Shade       the shade lit (Interior, over the unlit one)
//       SwitchOn    the switch's rocker turned on, over the switch
//   <name>Switch    the switch plate on the wall, its rocker off (layer and
//                   order from the options, so it can stay in sight over a
//                   dark room); BoxCollider2D of kLightSwitchTouch (off until
//                   a script enables it)
//
// The plate is cream with a red rocker, a little lighter with a bolder
// outline: it is to be tapped. Sizes are world units.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

inline constexpr float kWallLampShadeWidth = 1.1f;
inline constexpr float kWallLampShadeHeight = 0.8f;
inline constexpr float kWallLampGlowRadius = 3.4f;
inline constexpr int kWallLampOrder = 12;
inline constexpr platform::Vec2 kLightSwitchSize{0.55f, 0.8f};
inline constexpr platform::Vec2 kLightSwitchTouch{1.3f, 1.3f};

struct WallLampOptions {
  std::string name = "Lamp";
  std::string switchLayer = "Interior";
  int switchOrder = 12;
};

struct WallLampProp {
  platform::GameObject* root = nullptr;
  platform::GameObject* light = nullptr;  // inactive
  platform::GameObject* lightSwitch = nullptr;
  platform::BoxCollider2D* switchCollider = nullptr;
};

// The switch plate, its rocker off or on; centred.
platform::SpritePtr LightSwitchPicture(bool on);

// `lampAt` is the wall mount and `switchAt` the plate's centre, both local
// to `parent`.
WallLampProp MakeWallLamp(platform::Transform& parent, platform::Vec3 lampAt,
                          platform::Vec3 switchAt, const WallLampOptions& options = {});

}  // namespace content::kit::props
