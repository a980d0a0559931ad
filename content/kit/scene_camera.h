// The camera every scene of the game looks through: orthographic, 10 world
// units high (size 5), at z -10 looking at the origin, marked main.
#pragma once

#include "platform/base/math.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace content::kit {

inline constexpr float kCameraZ = -10;
inline constexpr float kCameraSize = 5;

// "Main Camera" in `scene`, clearing to `background`.
platform::Camera& MakeMainCamera(platform::Scene& scene, platform::Color background);

}  // namespace content::kit
