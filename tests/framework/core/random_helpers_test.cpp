/*
 * Tests two random pickers: a list that walks a shuffled order without an immediate repeat, and a
 * weighted draw that turns weights into running sums and finds a random value among them by binary
 * search. Seeding the generator first makes each run repeatable. Saving and restoring its state
 * lets a test see the very value that the next draw will use.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/random_list.h"
#include "core/weighted_random.h"
#include "platform/base/random.h"

namespace {

using Kelto::RandomList;
using Kelto::WeightedRandom;

TEST(RandomListTest, NeverTheSameTwiceInARowWhileTheCountStays) {
  platform::Random::InitState(42);
  RandomList<int> list(std::vector<int>{1, 2, 3});
  int previous = list.Get();
  std::set<int> seen{previous};
  for (int i = 0; i < 100; ++i) {
    const int v = list.Get();
    EXPECT_NE(v, previous);
    seen.insert(v);
    previous = v;
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST(RandomListTest, ShufflesOnlyWhenTheCountChangedByMoreThanOne) {
  platform::Random::InitState(7);
  RandomList<int> list(std::vector<int>{1, 2, 3, 4, 5});
  list.Get();
  EXPECT_EQ(list.last_shuffled, 5);
  EXPECT_EQ(list.index, 1);
  const std::vector<int> order(list.begin(), list.end());
  list.push_back(6);  // one more: no reshuffle
  list.Get();
  EXPECT_EQ(std::vector<int>(list.begin(), list.begin() + 5), order);
  EXPECT_EQ(list.index, 2);
  // The marker -3 is more than one away from any size, even 0, so the next Get has to shuffle. It
  // then records 6 and the index restarts at 1.
  list.ForceShuffle();
  EXPECT_EQ(list.last_shuffled, -3);
  list.Get();
  EXPECT_EQ(list.last_shuffled, 6);
  EXPECT_EQ(list.index, 1);

  RandomList<int> empty(4);
  EXPECT_EQ(empty.Get(), 0);
}

TEST(WeightedRandomTest, LookupsAreNormalisedRunningSums) {
  // The weights add up to 4, so the running sums are 1/4, 2/4 and 4/4.
  auto l = WeightedRandom::CalcLookups({1, 1, 2});
  ASSERT_EQ(l.size(), 3u);
  EXPECT_FLOAT_EQ(l[0], 0.25f);
  EXPECT_FLOAT_EQ(l[1], 0.5f);
  EXPECT_FLOAT_EQ(l[2], 1.0f);
}

TEST(WeightedRandomTest, BinarySearchTable) {
  const std::vector<float> two = {0.5f, 1.0f};
  const std::vector<float> four = {0.1f, 0.4f, 0.6f, 1.0f};
  struct Case {
    float needle;
    const std::vector<float>* lookups;
    int index;
  };
  // The answer is the first index whose sum is not below the needle: 0.5 gives 0 and 0.51 gives 1.
  // A needle above the last sum is held at the last index.
  const Case cases[] = {
      {0.0f, &two, 0},  {0.3f, &two, 0},   {0.5f, &two, 0},   {0.51f, &two, 1},
      {1.0f, &two, 1},  {1.2f, &two, 1},   {0.05f, &four, 0}, {0.1f, &four, 0},
      {0.2f, &four, 1}, {0.45f, &four, 2}, {0.7f, &four, 3},  {1.01f, &four, 3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WeightedRandom::BinarySearch(c.needle, *c.lookups), c.index) << c.needle;
  EXPECT_EQ(WeightedRandom::BinarySearch(0.9f, {1.0f}), 0);
  EXPECT_EQ(WeightedRandom::BinarySearch(0.9f, {}), 0);
}

TEST(WeightedRandomTest, DrawsFollowTheRandomValue) {
  EXPECT_EQ(WeightedRandom::PrecalculatedRandomW({}), -1);
  platform::Random::InitState(3);
  int ones = 0;
  for (int i = 0; i < 200; ++i) {
    // Restoring the state makes RandomW consume the same value that was just read. Equal weights
    // split at 0.5, and 0.5 itself belongs to index 0.
    const auto state = platform::Random::state();
    const float value = platform::Random::value();
    platform::Random::state(state);
    const int drawn = WeightedRandom::RandomW({1, 1});
    EXPECT_EQ(drawn, value <= 0.5f ? 0 : 1) << value;
    ones += drawn;
  }
  EXPECT_GT(ones, 0);
  EXPECT_LT(ones, 200);
}

}  // namespace
