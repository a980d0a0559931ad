/*
 * Turns weights into running sums scaled to their total, then finds the first sum not below a
 * random value by binary search. RandomW builds the table on each call, while PrecalculatedRandomW
 * takes one already built.
 */
#include "core/weighted_random.h"

#include "platform/base/random.h"

namespace Kelto {

std::vector<float> WeightedRandom::CalcLookups(const std::vector<float>& weights) {
  float total = 0;
  for (float w : weights) total += w;
  std::vector<float> lookups;
  lookups.reserve(weights.size());
  float sum = 0;
  for (float w : weights) {
    sum += w;
    // Weights that add up to 0 give a table of zeros instead of a division by zero.
    lookups.push_back(total != 0 ? sum / total : 0);
  }
  return lookups;
}

int WeightedRandom::BinarySearch(float needle, const std::vector<float>& lookups) {
  if (lookups.size() < 2) return 0;
  int lo = 0;
  int hi = static_cast<int>(lookups.size()) - 1;
  int mid = 0;
  while (lo < hi) {
    mid = (lo + hi) / 2;
    if (lookups[static_cast<size_t>(mid)] < needle) {
      lo = mid + 1;
    } else if (lookups[static_cast<size_t>(mid)] > needle) {
      hi = mid - 1;
    } else {
      return mid;
    }
  }
  // With weights {1, 3} the table is {0.25, 1}: 0.5 moves lo to 1, which holds.
  if (lo == hi) {
    const int last = static_cast<int>(lookups.size()) - 1;
    const int r = lookups[static_cast<size_t>(lo)] < needle ? lo + 1 : lo;
    return r > last ? last : r;
  }
  return mid;
}

int WeightedRandom::PrecalculatedRandomW(const std::vector<float>& lookups) {
  if (lookups.empty()) return -1;
  return BinarySearch(platform::Random::value(), lookups);
}

int WeightedRandom::RandomW(const std::vector<float>& weights) {
  return PrecalculatedRandomW(CalcLookups(weights));
}

}  // namespace Kelto
