// The "FadeScreen" object template: the full-screen cover the scene loader
// fades between scenes, with the loading indicator as its direct child.
#pragma once

namespace platform {
class GameObject;
}

namespace content {

inline constexpr const char* kFadeScreenTemplate = "FadeScreen";

// Fills `root`: full-screen rectangle, canvas group, background image, the
// (hidden) loading indicator, and the fade agent component.
void BuildFadeScreen(platform::GameObject& root);
void RegisterFadeScreen();

}  // namespace content
