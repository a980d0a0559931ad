// Command line of the `brumo` program.
#pragma once

#include <array>
#include <cstdint>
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
  // The window: its size in pixels (also the screen size of headless runs
  // when given), full screen, and simulated safe-area insets in pixels from
  // the left, top, right and bottom edges.
  std::optional<int> window_width, window_height;
  bool fullscreen = false;
  std::optional<std::array<int, 4>> safe_area;
  // A PNG of the frame at the end of the run (windowed or headless).
  std::string screenshot;
  // The hidden-object level "HOGame" plays, as the map's panel would choose
  // it: a scrolling wall or a static room, and its id.
  struct HOLevel {
    bool scroll = false;
    int id = 0;
  };
  std::optional<HOLevel> ho_level;
  // Seed of the game's random choices; none: fixed headless, from the
  // system's entropy in a window.
  std::optional<uint64_t> seed;
  // What the simulated phone's store answers at start-up: no update, a
  // check that throws, one that never answers, or an update of `megabytes`
  // downloading at `megabytes_per_second`.
  struct PhoneUpdate {
    enum class Kind { None, Fail, Silent, Download } kind = Kind::None;
    double megabytes = 0;
    double megabytes_per_second = 6;
  };
  std::optional<PhoneUpdate> phone_update;
  // "complete", "fail" or "silent": how the simulated review flow ends.
  std::string phone_review;
  // Taps the run makes by itself: at `seconds` of game time (unscaled), a
  // tap at (x, y) pixels from the top-left corner of the screen.
  struct Tap {
    int x = 0, y = 0;
    double seconds = 0;
  };
  std::vector<Tap> taps;
};

struct ParseResult {
  std::optional<Options> options;  // empty on error
  std::string error;               // one line, without the program name
};

ParseResult ParseOptions(const std::vector<std::string>& args);
// The text printed by --help.
std::string Usage();

}  // namespace app
