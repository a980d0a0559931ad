/*
 * Declares one scene builder; Scene stays an incomplete type here, which suffices for a reference.
 */
#pragma once

namespace platform {
class Scene;
}

namespace content {

void BuildGame13(platform::Scene& scene);

}  // namespace content
