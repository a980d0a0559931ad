// The scenes of the build, in build order ("InitScene" is index 0).
#pragma once

namespace platform {
class SceneManager;
}

namespace content {

void RegisterBuildScenes(platform::SceneManager& scenes);

}  // namespace content
