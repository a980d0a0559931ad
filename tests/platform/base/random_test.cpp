/*
 * Draws from the static generator and checks that the seed alone decides the sequence, then that
 * ranges keep their bounds. Each test seeds first, since the generator's state is shared.
 */
#include "platform/base/random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace platform {
namespace {

TEST(Random, SameSeedSameSequence) {
  auto draw = [] {
    std::vector<int> out;
    for (int i = 0; i < 32; ++i) out.push_back(Random::Range(0, 1000));
    return out;
  };
  Random::InitState(42);
  auto a = draw();
  Random::InitState(42);
  EXPECT_EQ(draw(), a);
  Random::InitState(43);
  EXPECT_NE(draw(), a);
}

TEST(Random, RangesStayInsideAndCoverTheirValues) {
  Random::InitState(7);
  std::array<int, 5> seen{};
  for (int i = 0; i < 5000; ++i) {
    int v = Random::Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    // Adding 2 maps -2..2 onto indices 0..4; the ASSERTs above end the test before a stray value
    // could index outside the array.
    ++seen[v + 2];
    float f = Random::Range(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
    ASSERT_LE(Random::insideUnitCircle().SqrLength(), 1.0f + 1e-5f);
  }
  for (int count : seen) EXPECT_GT(count, 800);  // about 1000 each
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
}

}  // namespace
}  // namespace platform
