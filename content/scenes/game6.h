/*
 * Declares the builder that places Game 6's door, key, newspaper and pen in the given scene.
 */
#pragma once

namespace platform {
class Scene;
}

namespace content {

void BuildGame6(platform::Scene& scene);

}  // namespace content
