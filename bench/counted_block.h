// A repeatable instruction count of a few frames: under
// `valgrind --tool=callgrind --collect-atstart=no` only the frames run here
// are counted, the same total run after run. Outside valgrind it does
// nothing.
#pragma once

#include <valgrind/callgrind.h>

namespace bench {

// Runs `frame` `frames` times inside the counted block, the first time only
// (`done`): Google Benchmark calls a benchmark function several times.
template <class Frame>
void CountInstructions(bool& done, int frames, Frame&& frame) {
  if (!RUNNING_ON_VALGRIND || done) return;
  done = true;
  // Collection is toggled as well, so the count is right with
  // --collect-atstart=no alone or with --instr-atstart=no.
  CALLGRIND_START_INSTRUMENTATION;
  CALLGRIND_TOGGLE_COLLECT;
  for (int i = 0; i < frames; ++i) frame();
  CALLGRIND_TOGGLE_COLLECT;
  CALLGRIND_STOP_INSTRUMENTATION;
}

}  // namespace bench
