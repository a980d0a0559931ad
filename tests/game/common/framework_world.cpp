// The framework test world, built into the game's test binary as well: game
// suites start from the same booted framework as the framework's own.
#include "tests/framework/common/framework_world.cpp"  // NOLINT(bugprone-suspicious-include)
