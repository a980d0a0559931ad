/*
 * Declares the builder that sets up Game 7's parrot, drawer, food bag and door in the given scene.
 */
#pragma once

namespace platform {
class Scene;
}

namespace content {

void BuildGame7(platform::Scene& scene);

}  // namespace content
