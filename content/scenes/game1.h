/*
 * Lets callers fill a scene with the attic gate game, fully wired.
 */
#pragma once

namespace platform {
class Scene;
}

namespace content {

void BuildGame1(platform::Scene& scene);

}  // namespace content
