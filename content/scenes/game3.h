/*
 * Declares the builder that ties each thing's drag to its spot, the manager, helper and bubble
 * icon.
 */
#pragma once

namespace platform {
class Scene;
}

namespace content {

void BuildGame3(platform::Scene& scene);

}  // namespace content
