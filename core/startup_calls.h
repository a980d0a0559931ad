// The framework's start-up calls around the first scene.
//
// There is no reflection: the calls are an explicit list in
// startup_calls.cpp, registered with platform::StartupHooks. Each gated call
// begins with AwakeStatic::Done, so with the gate off it ends by throwing
// SkipAwakeStatic, which the hooks log. Within a phase no call may rely on
// another's order.
#pragma once

namespace Kelto {

// Registers the framework's calls (once per call of this function).
void RegisterStartupCalls();

}  // namespace Kelto
