// The game program itself, one process per call: only a fresh process
// starts the way a player's does.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace testing_support {

// Runs the game with `flags` and returns what it printed (stdout and
// stderr); a failed start or a non-zero exit fails the test.
inline std::string RunProgram(const std::string& flags) {
  const std::string command = std::string(BRUMO_GAME_BINARY) + " " + flags + " 2>&1";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << command << "\n" << out;
  } else {
    ADD_FAILURE() << "cannot start " << command;
  }
  return out;
}

}  // namespace testing_support
