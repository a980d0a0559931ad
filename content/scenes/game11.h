/*
 * Declares the call that creates the mirror game's objects in the given scene and wires their
 * events.
 */
#pragma once

namespace platform {
class Scene;
}

namespace content {

void BuildGame11(platform::Scene& scene);

}  // namespace content
