#pragma once

namespace platform {
class Scene;
}

namespace content {

// The first scene of the build: the main camera the start-up runs under.
void BuildInitScene(platform::Scene& scene);

}  // namespace content
