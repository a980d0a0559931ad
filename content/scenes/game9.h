/*
 * Declares the builder for one scene, passed by reference, so the caller must have created it.
 */
#pragma once

namespace platform {
class Scene;
}

namespace content {

void BuildGame9(platform::Scene& scene);

}  // namespace content
