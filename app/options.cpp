#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace app {
namespace {

bool IsFlag(const std::string& s) {
  return s.size() > 2 && s[0] == '-' && s[1] == '-';
}

std::optional<long> ParseCount(const std::string& s) {
  long v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || v <= 0) return std::nullopt;
  return v;
}

std::optional<double> ParseSeconds(const std::string& s) {
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(v) || v <= 0) return std::nullopt;
  return v;
}

}  // namespace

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
         "  --log CHANNEL...       enable information lines of these log channels\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* what) -> std::optional<std::string> {
      if (i + 1 >= args.size() || IsFlag(args[i + 1])) return std::nullopt;
      (void)what;
      return args[++i];
    };
    auto missing = [&](const char* what) {
      return ParseResult{std::nullopt, a + " needs " + what};
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--frames") {
      auto v = value("a count");
      if (!v) return missing("a frame count");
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
      if (!v) return missing("a file path");
      o.prefs = *v;
    } else if (a == "--log") {
      size_t before = o.log_channels.size();
      while (i + 1 < args.size() && !IsFlag(args[i + 1])) o.log_channels.push_back(args[++i]);
      if (o.log_channels.size() == before) return missing("at least one channel name");
    } else {
      return {std::nullopt, "unknown option '" + a + "' (see --help)"};
    }
  }
  return {o, {}};
}

}  // namespace app
