// Running the build's sound tools (espeak-ng, FluidSynth) as child processes.
//
// A program is started with posix_spawn and an argument vector, never
// through a shell, so whatever an argument holds reaches it unchanged. The
// child reads nothing and its standard output is discarded: the tools have
// nothing to say on success, and their device warnings are noise in a build.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace content {

// `name` found in a folder of PATH as an executable, or none.
std::optional<std::string> FindProgram(const std::string& name);

// Runs `args` (args[0] the program's path) to completion with the caller's
// environment, minus the variables named in `replace` and plus those
// entries ("NAME=value"). False, with the reason in `why`, when it cannot
// start or exits with a failure.
bool RunProgram(std::vector<std::string> args, const std::vector<std::string>& replace,
                std::string* why);

}  // namespace content
