// A burst of confetti in the house colours, falling from `at` (world units,
// above the middle of the screen) over the scene: one particle system per
// colour, the others children of the first, which plays them all.
#pragma once

#include "platform/base/math.h"
#include "platform/object/transform.h"
#include "platform/render/particle_system.h"

namespace content::kit {

platform::ParticleSystem& MakeConfetti(platform::Transform& parent, platform::Vec3 at);

}  // namespace content::kit
