// The application's start-up calls around the first scene: the framework's
// (and, as they come, the game's), registered before the first scene starts.
#pragma once

namespace content {

void RegisterStartup();
// The game's developer-menu extensions (part of RegisterStartup).
void RegisterHiddenMenuExtensions();

}  // namespace content
