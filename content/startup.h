// The application's start-up calls around the first scene: the framework's
// (and, as they come, the game's), registered before the first scene starts.
#pragma once

namespace content {

void RegisterStartup();

}  // namespace content
