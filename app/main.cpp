// `brumo`: the game.
#include <malloc.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run.h"

int main(int argc, char** argv) {
  // Pictures and sound come and go by the megabyte at every scene change.
  // glibc raises its mmap threshold after each large free, and the next
  // large blocks then come from a heap it seldom gives back: a fixed
  // threshold keeps them mapped, so their memory returns when they go.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
  mallopt(M_TRIM_THRESHOLD, 256 * 1024);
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
