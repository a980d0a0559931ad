/*
 * Declares the call that puts the spider's web game into the given scene, its drag starting
 * inactive.
 */
#pragma once

namespace platform {
class Scene;
}

namespace content {

void BuildGame12(platform::Scene& scene);

}  // namespace content
