/*
 * Declares a scene builder; taking Scene by reference needs only its forward declaration.
 */
#pragma once

namespace platform {
class Scene;
}

namespace content {

void BuildGame10(platform::Scene& scene);

}  // namespace content
