#pragma once

#include "platform/base/math.h"
#include "platform/object/transform.h"

namespace Game::Helpers {

// Where `t` appears in the world seen by the main camera, at depth `z`.
// An object on a screen-space canvas lives in screen pixels: the main
// camera's world point under its rectangle's centre is taken. Anything else
// is at its own position, z replaced.
platform::Vec3 ScenePointOf(platform::Transform& t, float z);

}  // namespace Game::Helpers
