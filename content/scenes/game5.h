/*
 * Declares the builder that fills the given scene with Game 5's props and connects them to its
 * manager and helper.
 */
#pragma once

namespace platform {
class Scene;
}

namespace content {

void BuildGame5(platform::Scene& scene);

}  // namespace content
