// `brumo`: the game.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParseResult parsed = app::ParseOptions(args);
  if (!parsed.options) {
    std::fprintf(stderr, "brumo: %s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options->help) {
    std::fputs(app::Usage().c_str(), stdout);
    return 0;
  }
  try {
    return app::Run(*parsed.options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brumo: %s\n", e.what());
    return 1;
  }
}
