#pragma once

namespace platform {
class Scene;
}

namespace content {

// "MainMenu": for now the main camera only.
void BuildMainMenu(platform::Scene& scene);

}  // namespace content
