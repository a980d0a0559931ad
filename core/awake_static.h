// The start-up gate.
//
// Gated start-up calls begin with `AwakeStatic::Done("<their class>")`; while
// the gate is off that raises `SkipAwakeStatic`, which the start-up hooks log
// as an exception, and the call ends there. The gate starts on and takes the
// settings asset's `static_awake_initialization` when the settings load.
//
// The start-up calls themselves are an explicit list (startup_calls.h); no
// marker attribute finds them.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Kelto {

class SkipAwakeStatic : public std::runtime_error {
 public:
  SkipAwakeStatic() : std::runtime_error("by Kelto Settings.") {}
  // No trace, source or help link is ever recorded; setting them does nothing.
  std::string StackTrace() const { return {}; }
  std::string Source() const { return {}; }
  void Source(std::string_view) {}
  std::string HelpLink() const { return {}; }
  void HelpLink(std::string_view) {}
};

class AwakeStatic {
 public:
  static inline bool enabled = true;

  // Returns when the gate is on; otherwise throws SkipAwakeStatic. `type`
  // names the calling class (kept for the log; it does not change the rule).
  static void Done(std::string_view type);
};

}  // namespace Kelto
