/*
 * Turns the program's arguments into an Options value or a one-line error. ParseOptions walks the
 * list once; an option that needs a value takes the next argument, and values with a format go
 * through small parsers that report failure by their return value. The first error ends the walk
 * and drops what was gathered, so the caller gets either a full set or a message. Options are
 * checked one at a time, not against each other. Hidden-object level numbers are checked against
 * the game's content tables.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "content/scenes/ho_game_levels.h"

namespace app {
namespace {

// Needs at least one character after the dashes, so "-5" is not a flag. It can be taken as a value
// and be refused by the option's own parser, with a message that quotes it.
bool IsFlag(const std::string& s) {
  return s.size() > 2 && s[0] == '-' && s[1] == '-';
}

std::optional<long> ParseCount(const std::string& s) {
  long v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The end test refuses trailing text such as "12x", and a number too large for long arrives as
  // an error code. Zero is refused as well.
  if (ec != std::errc() || end != s.data() + s.size() || v <= 0) return std::nullopt;
  return v;
}

std::optional<double> ParseSeconds(const std::string& s) {
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  // Text like "inf" or "nan" is valid for strtod, as is an overflow to infinity, so the finite
  // test is needed. Exponents pass: "1e3" is 1000 seconds.
  if (end != s.c_str() + s.size() || !std::isfinite(v) || v <= 0) return std::nullopt;
  return v;
}

// "WxH" with both parts positive.
bool ParseSize(const std::string& s, int* w, int* h) {
  // For "1280x720" the x is at 4, so the width is read from characters 0 to 3 and the height from
  // 5 on. Each number has to fill its part, which refuses "1280x720x2".
  size_t x = s.find('x');
  if (x == std::string::npos) return false;
  long a = 0, b = 0;
  auto [e1, c1] = std::from_chars(s.data(), s.data() + x, a);
  auto [e2, c2] = std::from_chars(s.data() + x + 1, s.data() + s.size(), b);
  if (c1 != std::errc() || c2 != std::errc() || e1 != s.data() + x || e2 != s.data() + s.size())
    return false;
  // Checked while still long, so the casts to int cannot lose anything. The outputs are written
  // only after this, and a failed call leaves them as they were.
  if (a <= 0 || b <= 0 || a > 16384 || b > 16384) return false;
  *w = static_cast<int>(a);
  *h = static_cast<int>(b);
  return true;
}

// "L,T,R,B", each zero or more.
std::optional<std::array<int, 4>> ParseInsets(const std::string& s) {
  std::array<int, 4> out{};
  const char* p = s.data();
  const char* end = s.data() + s.size();
  // With "0,0,80,0" each turn reads one number and then steps over the comma that must follow the
  // first three. A missing number, as in "0,,80,0", fails because from_chars finds no digits.
  for (int i = 0; i < 4; ++i) {
    long v = 0;
    auto [next, ec] = std::from_chars(p, end, v);
    if (ec != std::errc() || v < 0 || v > 16384) return std::nullopt;
    out[i] = static_cast<int>(v);
    p = next;
    if (i < 3) {
      if (p == end || *p != ',') return std::nullopt;
      ++p;
    }
  }
  // Refuses anything after the fourth number, such as a fifth inset or a closing comma.
  if (p != end) return std::nullopt;
  return out;
}

// "X,Y@S": pixels and seconds, none negative.
std::optional<Options::Tap> ParseTap(const std::string& s) {
  Options::Tap t;
  const char* p = s.data();
  const char* end = s.data() + s.size();
  auto [after_x, ex] = std::from_chars(p, end, t.x);
  if (ex != std::errc() || t.x < 0 || after_x == end || *after_x != ',') return std::nullopt;
  auto [after_y, ey] = std::from_chars(after_x + 1, end, t.y);
  if (ey != std::errc() || t.y < 0 || after_y == end || *after_y != '@') return std::nullopt;
  const std::string seconds(after_y + 1, end);
  char* stop = nullptr;
  t.seconds = std::strtod(seconds.c_str(), &stop);
  // The empty test is needed for "100,200@": strtod would stop at the terminator there and yield
  // 0, which is otherwise a legal time for a tap.
  if (seconds.empty() || *stop != '\0' || !std::isfinite(t.seconds) || t.seconds < 0)
    return std::nullopt;
  return t;
}

// "scroll:N" or "static:N", N one of the levels of that kind the game has.
std::optional<Options::HOLevel> ParseHOLevel(const std::string& s) {
  const size_t colon = s.find(':');
  if (colon == std::string::npos) return std::nullopt;
  const std::string kind = s.substr(0, colon);
  if (kind != "scroll" && kind != "static") return std::nullopt;
  int id = 0;
  const char* end = s.data() + s.size();
  auto [next, ec] = std::from_chars(s.data() + colon + 1, end, id);
  if (ec != std::errc() || next != end) return std::nullopt;
  // Looked up in the table of the kind that was named, since an id is only good for its own kind.
  // "static:2" gives scroll false and id 2 if the static table has a level 2.
  const auto levels = kind == "scroll" ? content::HOScrollLevels() : content::HOStaticLevels();
  for (const auto& level : levels)
    if (level.id == id) return Options::HOLevel{kind == "scroll", id};
  return std::nullopt;
}

// "1 to 3": the level numbers of both kinds, for the error line.
std::string HOLevelRange() {
  // Zero in low means no level has been seen yet; without that, the minimum would stay at 0. The
  // range spans both tables together, so ids 1, 2 and 3 give "1 to 3".
  int low = 0, high = 0;
  for (const auto& levels : {content::HOScrollLevels(), content::HOStaticLevels()}) {
    for (const auto& level : levels) {
      low = low == 0 ? level.id : std::min(low, level.id);
      high = std::max(high, level.id);
    }
  }
  return std::to_string(low) + " to " + std::to_string(high);
}

std::optional<uint64_t> ParseSeed(const std::string& s) {
  // Reading into an unsigned type makes from_chars refuse a minus sign, so "-1" does not wrap to a
  // huge seed. Zero is a valid seed, and a number beyond 64 bits is an error.
  uint64_t v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || s.empty() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

// Written by hand, apart from the parser: a new option or a changed default has to be entered here
// too, and so do the level ranges shown for --ho-level.
std::string Usage() {
  return "usage: brumo [options]\n"
         "  --help                 show this text\n"
         "  --headless             run without a window or audio device\n"
         "  --autoplay             play by itself and print a summary (with --headless)\n"
         "  --frames N             stop after N frames\n"
         "  --seconds S            stop after S seconds of game time\n"
         "  --scene NAME           start in this scene instead of the first one\n"
         "  --profile desktop|phone  device profile (phone: a simulated Android device)\n"
         "  --lang NAME            language to use, e.g. English or Russian\n"
         "  --prefs PATH           preferences file (default under $XDG_DATA_HOME/brumo)\n"
         "  --log CHANNEL...       enable information lines of these log channels\n"
         "  --window WxH           window size in pixels (headless: the screen size)\n"
         "  --fullscreen           full-screen window\n"
         "  --safe-area L,T,R,B    simulate a notch: insets in pixels from each edge\n"
         "  --screenshot FILE      write a PNG of the last frame of the run (with --seconds\n"
         "                         or --frames; also headless, without any display)\n"
         "  --ho-level KIND:N      the hidden-object level --scene HOGame plays:\n"
         "                         scroll:1..3 or static:1..3 (default scroll:1)\n"
         "  --seed N               seed of the game's random choices (default: fixed\n"
         "                         headless, new every run in a window; --log prints it)\n"
         "  --phone-update WHAT    the simulated store's update at start-up (phone profile):\n"
         "                         none, fail, silent, or MB[@MB/s] to download, e.g. 24@6\n"
         "  --phone-review HOW     how the simulated review ends: complete, fail or silent\n"
         "  --tap X,Y@S            tap at X,Y pixels from the top-left corner after S\n"
         "                         seconds of game time (repeatable; for screenshots)\n";
}

static std::optional<Options::PhoneUpdate> ParsePhoneUpdate(const std::string& text) {
  using Kind = Options::PhoneUpdate::Kind;
  Options::PhoneUpdate u;
  // The default value already has the kind None. It is returned as a present value, because an
  // empty result means the text was wrong.
  if (text == "none") return u;
  if (text == "fail" || text == "silent") {
    u.kind = text == "fail" ? Kind::Fail : Kind::Silent;
    return u;
  }
  const size_t at = text.find('@');
  auto number = [](const std::string& part) -> std::optional<double> {
    // Letting only digits and points through keeps out the signs, spaces, exponents and names like
    // "inf" that stod would accept.
    if (part.empty() || part.find_first_not_of("0123456789.") != std::string::npos)
      return std::nullopt;
    // A lone "." passes the character test but makes stod throw, as does a number out of range;
    // both end as an empty result.
    try {
      const double v = std::stod(part);
      if (v > 0 && v < 100000) return v;
    } catch (const std::exception&) {
    }
    return std::nullopt;
  };
  // Without an @ the position is npos and substr takes the whole text. "24@6" gives 24 megabytes
  // at 6 per second, while "24" keeps the default rate from the struct.
  auto mb = number(text.substr(0, at));
  if (!mb) return std::nullopt;
  u.kind = Kind::Download;
  u.megabytes = *mb;
  if (at != std::string::npos) {
    auto rate = number(text.substr(at + 1));
    if (!rate) return std::nullopt;
    u.megabytes_per_second = *rate;
  }
  return u;
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    // Bound to the option itself, so the messages still name it after the value lambda has moved i
    // on to the next argument.
    const std::string& a = args[i];
    auto value = [&](const char* what) -> std::optional<std::string> {
      // The next argument is left alone when it is a flag: "--scene --headless" reports a missing
      // name instead of starting in a scene called "--headless".
      if (i + 1 >= args.size() || IsFlag(args[i + 1])) return std::nullopt;
      (void)what;
      return args[++i];
    };
    auto missing = [&](const char* what) {
      return ParseResult{std::nullopt, a + " needs " + what};
    };
    if (a == "--help" || a == "-h") {
      // Help does not end the walk, so a wrong option after it is still reported as an error.
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--frames") {
      auto v = value("a count");
      if (!v) return missing("a frame count");
      // A missing value and a malformed one get different messages, and only the second can quote
      // what was given. Giving the option again replaces the earlier value.
      o.frames = ParseCount(*v);
      if (!o.frames)
        return {std::nullopt, "--frames needs a positive whole number, not '" + *v + "'"};
    } else if (a == "--seconds") {
      auto v = value("seconds");
      if (!v) return missing("a number of seconds");
      o.seconds = ParseSeconds(*v);
      if (!o.seconds) return {std::nullopt, "--seconds needs a positive number, not '" + *v + "'"};
    } else if (a == "--scene") {
      auto v = value("a name");
      if (!v) return missing("a scene name");
      o.scene = *v;
    } else if (a == "--profile") {
      auto v = value("a profile");
      if (!v) return missing("a profile (desktop or phone)");
      if (*v != "desktop" && *v != "phone")
        return {std::nullopt, "--profile must be desktop or phone, not '" + *v + "'"};
      o.profile = *v;
    } else if (a == "--lang") {
      auto v = value("a language");
      if (!v) return missing("a language name");
      o.lang = *v;
    } else if (a == "--prefs") {
      auto v = value("a path");
      // An empty path is treated like a missing one.
      if (!v || v->empty()) return missing("a file path");
      o.prefs = *v;
    } else if (a == "--log") {
      // Takes every argument up to the next flag and adds to the channels of an earlier --log.
      // Comparing sizes tells whether this one brought any.
      size_t before = o.log_channels.size();
      while (i + 1 < args.size() && !IsFlag(args[i + 1])) o.log_channels.push_back(args[++i]);
      if (o.log_channels.size() == before) return missing("at least one channel name");
    } else if (a == "--window") {
      auto v = value("a size");
      if (!v) return missing("a size WxH");
      // Parsed into locals first, so that width and height are set together or not at all.
      int w = 0, h = 0;
      if (!ParseSize(*v, &w, &h))
        return {std::nullopt, "--window needs a size like 1280x720, not '" + *v + "'"};
      o.window_width = w;
      o.window_height = h;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--safe-area") {
      auto v = value("insets");
      if (!v) return missing("insets L,T,R,B");
      o.safe_area = ParseInsets(*v);
      if (!o.safe_area)
        return {std::nullopt, "--safe-area needs four insets like 0,0,80,0, not '" + *v + "'"};
    } else if (a == "--screenshot") {
      auto v = value("a file");
      if (!v) return missing("a PNG file name");
      o.screenshot = *v;
    } else if (a == "--ho-level") {
      auto v = value("a level");
      if (!v) return missing("a level like scroll:1 or static:2");
      o.ho_level = ParseHOLevel(*v);
      if (!o.ho_level)
        return {std::nullopt, "--ho-level needs scroll:N or static:N, not '" + *v + "' (N from " +
                                  HOLevelRange() + ")"};
    } else if (a == "--seed") {
      auto v = value("a seed");
      if (!v) return missing("a seed (a whole number)");
      o.seed = ParseSeed(*v);
      if (!o.seed) return {std::nullopt, "--seed needs a whole number from 0, not '" + *v + "'"};
    } else if (a == "--phone-update") {
      auto v = value("an update");
      if (!v) return missing("none, fail, silent or MB[@MB/s]");
      o.phone_update = ParsePhoneUpdate(*v);
      if (!o.phone_update)
        return {std::nullopt,
                "--phone-update needs none, fail, silent or MB[@MB/s], not '" + *v + "'"};
    } else if (a == "--phone-review") {
      auto v = value("an outcome");
      // A missing outcome and an unknown one share a message, which is why the value is not
      // quoted.
      if (!v || (*v != "complete" && *v != "fail" && *v != "silent"))
        return {std::nullopt, "--phone-review needs complete, fail or silent"};
      o.phone_review = *v;
    } else if (a == "--tap") {
      auto v = value("a tap");
      if (!v) return missing("a tap like 100,200@1.5");
      auto tap = ParseTap(*v);
      if (!tap) return {std::nullopt, "--tap needs X,Y@SECONDS like 100,200@1.5, not '" + *v + "'"};
      // Added to the list in command-line order, not sorted by time; each --tap brings one more.
      o.taps.push_back(*tap);
    } else {
      // A stray word without dashes ends up here too, unless --log before it took it as a channel.
      return {std::nullopt, "unknown option '" + a + "' (see --help)"};
    }
  }
  return {o, {}};
}

}  // namespace app
