// RandomList: cycles through its items in a shuffled order, reshuffling only
// when the count has changed by more than one since the last shuffle; so the
// same item never comes twice in a row while the count stays.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/utils.h"

namespace Kelto {

template <class T>
class RandomList : public std::vector<T> {
 public:
  explicit RandomList(size_t capacity = 0) { this->reserve(capacity); }
  explicit RandomList(std::vector<T> source) : std::vector<T>(std::move(source)) {}

  // The default T for an empty list; else the next item of the shuffled cycle
  // (the first after a shuffle is the one at position 1).
  T Get() {
    if (this->empty()) return T{};
    const int count = static_cast<int>(this->size());
    if (std::abs(last_shuffled - count) > 1) {
      Utils::ShuffleThis(static_cast<std::vector<T>&>(*this));
      last_shuffled = count;
      index = 0;
    }
    index = (index + 1) % count;
    return (*this)[static_cast<size_t>(index)];
  }
  void ForceShuffle() { last_shuffled = -3; }

  int32_t last_shuffled = -3;
  int32_t index = 0;
};

}  // namespace Kelto
