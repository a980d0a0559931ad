// A bounded lock-free queue for exactly one producer thread and one consumer
// thread (the main thread and the audio thread). Wait-free on both sides, no
// allocation after construction: storage is a fixed ring of `Capacity` slots
// (a power of two; one slot fewer is usable).
//
// Ownership of a slot passes with the index stores: the producer writes the
// element, then publishes `tail_` (release); the consumer reads it after
// loading `tail_` (acquire), then frees it by publishing `head_` (release).
// Careful: a second producer or consumer breaks this; nothing checks it.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <type_traits>

namespace platform {

template <class T, size_t Capacity>
class SpscQueue {
  static_assert(Capacity >= 2 && (Capacity & (Capacity - 1)) == 0, "a power of two");
  static_assert(std::is_trivially_copyable_v<T>, "elements are copied by the other thread");

 public:
  // Producer side. False when full (the element is not queued).
  bool TryPush(const T& value) {
    const size_t tail = tail_.load(std::memory_order_relaxed);
    const size_t next = (tail + 1) & kMask;
    if (next == head_cache_) {
      head_cache_ = head_.load(std::memory_order_acquire);
      if (next == head_cache_) return false;
    }
    ring_[tail] = value;
    tail_.store(next, std::memory_order_release);
    return true;
  }

  // Consumer side. False when empty.
  bool TryPop(T& out) {
    const size_t head = head_.load(std::memory_order_relaxed);
    if (head == tail_cache_) {
      tail_cache_ = tail_.load(std::memory_order_acquire);
      if (head == tail_cache_) return false;
    }
    out = ring_[head];
    head_.store((head + 1) & kMask, std::memory_order_release);
    return true;
  }

  static constexpr size_t capacity() { return Capacity - 1; }

 private:
  static constexpr size_t kMask = Capacity - 1;
  // Each index on its own cache line with the other side's cached copy of it,
  // so the two threads do not share a line on the fast path.
  alignas(64) std::atomic<size_t> head_{0};
  size_t tail_cache_ = 0;  // consumer's last view of tail_
  alignas(64) std::atomic<size_t> tail_{0};
  size_t head_cache_ = 0;  // producer's last view of head_
  alignas(64) std::array<T, Capacity> ring_{};
};

}  // namespace platform
