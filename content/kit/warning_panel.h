// The "WarningPanel" object template: the framework's warning window, a
// cream box on a dimmed screen, with its title, message, picture, progress
// indicator, toggle and the accept (check mark) and cancel (cross) buttons,
// all hidden until the window's calls show them; it pops in and out on
// "Show" and "Hide". Also registers the "Nointernet" sprite it shows.
#pragma once

namespace platform {
class GameObject;
}

namespace content {

inline constexpr const char* kWarningPanelTemplate = "WarningPanel";

void BuildWarningPanel(platform::GameObject& root);
void RegisterWarningPanel();

}  // namespace content
