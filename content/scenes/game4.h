/*
 * Declares Game 4's scene builder; Scene is only forward-declared, since a reference parameter
 * needs no full type.
 */
#pragma once

namespace platform {
class Scene;
}

namespace content {

void BuildGame4(platform::Scene& scene);

}  // namespace content
