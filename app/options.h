// Command line of the `brumo` program.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  bool autoplay = false;
  bool help = false;
  std::optional<long> frames;
  std::optional<double> seconds;
  std::string scene;
  std::string profile = "desktop";
  std::string lang;
  std::string prefs;
  std::vector<std::string> log_channels;
};

struct ParseResult {
  std::optional<Options> options;  // empty on error
  std::string error;               // one line, without the program name
};

ParseResult ParseOptions(const std::vector<std::string>& args);
// The text printed by --help.
std::string Usage();

}  // namespace app
