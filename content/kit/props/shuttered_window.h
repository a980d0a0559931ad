// A small window high on the wall with its wooden shutters closed, and
// the thin beam of daylight that comes through the crack between them:
//
//   <name>          the window's middle
//     Window        the frame and the two shutters (Interior 0 by default)
//     Beam          a faint wedge of light from the crack towards `beamTo`,
//                   on its own layer (so it can lie over a dark)
//
// Sizes are world units.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/object/game_object.h"
#include "platform/object/transform.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace content::kit::props {

inline constexpr float kShutteredWindowWidth = 1.6f;
inline constexpr float kShutteredWindowHeight = 1.4f;

struct ShutteredWindowOptions {
  std::string name = "ShutteredWindow";
  std::string layer = "Interior";
  int order = 0;
  std::string beamLayer = "Foreground";
  int beamOrder = 0;
};

struct ShutteredWindowProp {
  platform::GameObject* root = nullptr;
  platform::SpriteRenderer* beam = nullptr;
};

// `at` (the window's middle) local to `parent`; the beam reaches `beamTo`
// (local to `parent` too).
ShutteredWindowProp MakeShutteredWindow(platform::Transform& parent, platform::Vec3 at,
                                        platform::Vec3 beamTo,
                                        const ShutteredWindowOptions& options = {});

}  // namespace content::kit::props
