#include "platform/base/random.h"

#include <cmath>

namespace platform {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void Random::InitState(uint64_t seed) {
  state_.s0 = SplitMix(seed);
  state_.s1 = SplitMix(seed);
  if ((state_.s0 | state_.s1) == 0) state_.s1 = 1;  // xorshift must not be all zero
}

// xoroshiro128+: small, fast, and plenty for game randomness.
uint64_t Random::NextBits() {
  const uint64_t s0 = state_.s0;
  uint64_t s1 = state_.s1;
  const uint64_t result = s0 + s1;
  s1 ^= s0;
  state_.s0 = ((s0 << 24) | (s0 >> 40)) ^ s1 ^ (s1 << 16);
  state_.s1 = (s1 << 37) | (s1 >> 27);
  return result;
}

float Random::value() {
  // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
  return static_cast<float>(NextBits() >> 40) / 16777215.0f;
}

int Random::Range(int min, int max_exclusive) {
  if (max_exclusive <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max_exclusive) - min);
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do {
    r = NextBits();
  } while (r >= limit);
  return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::Range(float min, float max_inclusive) {
  return min + (max_inclusive - min) * value();
}

Vec2 Random::insideUnitCircle() {
  const float angle = value() * 2.0f * kPi;
  const float radius = std::sqrt(value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace platform
