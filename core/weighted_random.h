// WeightedRandom: an index drawn with probability proportional to its weight,
// through a table of normalised running sums.
#pragma once

#include <vector>

namespace Kelto {

class WeightedRandom {
 public:
  // Running sums of the weights over their total (the last is 1 up to rounding).
  static std::vector<float> CalcLookups(const std::vector<float>& weights);
  // Never beyond the last index; 0 for fewer than 2 entries.
  static int BinarySearch(float needle, const std::vector<float>& lookups);
  static int RandomW(const std::vector<float>& weights);
  // -1 for an empty table.
  static int PrecalculatedRandomW(const std::vector<float>& lookups);
};

}  // namespace Kelto
