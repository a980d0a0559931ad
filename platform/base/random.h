// The engine's random numbers: one seeded generator for the whole game, so the
// same seed gives the same run. Main thread only.
//
// The boot seeds it (the program chooses: fixed headless, fresh in a window,
// or the seed asked for); tests may re-seed with InitState. Identifiers that
// must differ between installs do not come from here (Utils::NewGuid).
#pragma once

#include <cstdint>

#include "platform/base/math.h"

namespace platform {

class Random {
 public:
  static void InitState(uint64_t seed);
  // Uniform in [0, 1] (both ends included, as the scripts expect of `value`).
  static float value();
  // Uniform in [min, max) for integers; min when max <= min.
  static int Range(int min, int max_exclusive);
  // Uniform in [min, max] for floats.
  static float Range(float min, float max_inclusive);
  static Vec2 insideUnitCircle();
  // Raw 64 bits, for systems that seed their own generators.
  static uint64_t NextBits();

  struct State {
    uint64_t s0, s1;
  };
  static State state() { return state_; }
  static void state(State s) { state_ = s; }

 private:
  static inline State state_{0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull};
};

}  // namespace platform
