// The program's run: boot the engine layer, load the first scene, loop.
#pragma once

#include <cstdint>

#include "app/options.h"

namespace app {

// The seed of the game's random choices: --seed when given, else fixed for
// a headless run and from the system's entropy for one in a window.
uint64_t RunSeed(const Options& options, bool headless);

// Returns the process exit code: 0 when the run ended normally, 2 for a bad
// request (such as a scene that is not in the build).
int Run(const Options& options);

}  // namespace app
