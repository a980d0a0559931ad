// The program's run: boot the engine layer, load the first scene, loop.
#pragma once

#include "app/options.h"

namespace app {

// Returns the process exit code: 0 when the run ended normally, 2 for a bad
// request (such as a scene that is not in the build).
int Run(const Options& options);

}  // namespace app
