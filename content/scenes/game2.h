/*
 * Declares the builder that creates the props and hands them to the game's manager and helper.
 */
#pragma once

namespace platform {
class Scene;
}

namespace content {

void BuildGame2(platform::Scene& scene);

}  // namespace content
