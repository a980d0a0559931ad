#include "platform/audio/mixer_bridge.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/spsc_queue.h"

namespace {

using platform::AudioClip;
using platform::MixerBridge;
using platform::SpscQueue;
using platform::VoiceParams;

TEST(SpscQueueTest, CarriesEveryValueInOrderAcrossThreads) {
  // Small ring, many values: the producer keeps meeting a full queue and the
  // consumer an empty one.
  SpscQueue<uint64_t, 16> queue;
  constexpr uint64_t kCount = 200000;
  std::thread consumer([&] {
    uint64_t expected = 0;
    uint64_t value;
    while (expected < kCount) {
      if (!queue.TryPop(value)) continue;
      ASSERT_EQ(value, expected);
      ++expected;
    }
  });
  for (uint64_t i = 0; i < kCount;) {
    if (queue.TryPush(i)) ++i;
  }
  consumer.join();
  uint64_t left;
  EXPECT_FALSE(queue.TryPop(left));
}

TEST(SpscQueueTest, RefusesWhenFullAndKeepsWhatItHolds) {
  SpscQueue<int, 4> queue;
  EXPECT_EQ(queue.capacity(), 3u);
  EXPECT_TRUE(queue.TryPush(1));
  EXPECT_TRUE(queue.TryPush(2));
  EXPECT_TRUE(queue.TryPush(3));
  EXPECT_FALSE(queue.TryPush(4));
  int v = 0;
  ASSERT_TRUE(queue.TryPop(v));
  EXPECT_EQ(v, 1);
  EXPECT_TRUE(queue.TryPush(4));
  for (int expected : {2, 3, 4}) {
    ASSERT_TRUE(queue.TryPop(v));
    EXPECT_EQ(v, expected);
  }
  EXPECT_FALSE(queue.TryPop(v));
}

// The main thread drives voices while another thread renders, as the SDL
// callback does: every sound started is reported back and ends, positions
// only ever belong to the serial that asked, and clips are let go afterwards.
TEST(MixerBridgeTest, VoicesStartedOnTheMainThreadPlayOutOnTheMixingThread) {
  constexpr int kVoices = 8;
  MixerBridge bridge(48000, 2, kVoices);
  std::atomic<bool> done{false};
  std::thread mixing([&] {
    std::vector<float> buffer(256 * 2);
    while (!done.load(std::memory_order_acquire)) bridge.Render(buffer.data(), 256);
  });

  // Short clips so they end quickly on the other thread; a new clip object
  // per round, so a freed clip would be read after free under the sanitizers.
  uint32_t serial = 1;
  for (int round = 0; round < 50; ++round) {
    std::vector<uint32_t> serials(kVoices);
    for (uint32_t slot = 0; slot < kVoices; ++slot) {
      auto clip = AudioClip::Create("c", 600, 1, 48000, std::vector<float>(600, 0.1f));
      VoiceParams params;
      params.pitch = 1.0f + 0.25f * static_cast<float>(slot);
      serials[slot] = serial;
      bridge.Start(slot, serial++, std::move(clip), params, 0);
      if (slot % 3 == 0) {  // a few changes in flight too
        params.volume = 0.5f;
        bridge.Update(slot, params);
        bridge.Seek(slot, 100);
      }
    }
    bridge.Listener(0.8f, false);
    int ended = 0;
    while (ended < kVoices) {
      bridge.Flush();
      ended = 0;
      for (uint32_t slot = 0; slot < kVoices; ++slot) {
        const auto report = bridge.Read(slot);
        if (report.serial == 0) continue;  // not rendered yet
        ASSERT_EQ(report.serial, serials[slot]);
        ASSERT_LT(report.position, 600);
        if (report.ended) ++ended;
      }
      std::this_thread::yield();
    }
    for (uint32_t slot = 0; slot < kVoices; ++slot) bridge.Stop(slot);
  }
  // Once the stops are applied, nothing is held for the mixing thread.
  while (bridge.heldClips() > 0) {
    bridge.Flush();
    std::this_thread::yield();
  }
  done.store(true, std::memory_order_release);
  mixing.join();
}

TEST(MixerBridgeTest, CommandsBeyondTheQueueWaitInOrder) {
  MixerBridge bridge(48000, 2, 4);
  auto clip = AudioClip::Create("c", 48000, 1, 48000, {});
  // Far more commands than the queue holds before the mixing side runs.
  for (int i = 0; i < 20000; ++i) bridge.Seek(0, i % 100);
  bridge.Start(0, 5, clip, VoiceParams{}, 1000);
  std::vector<float> out(2 * 64);
  int renders = 0;
  while (bridge.Read(0).serial != 5 && renders < 10) {
    bridge.Flush();
    bridge.Render(out.data(), 64);
    ++renders;
  }
  EXPECT_GT(renders, 1);  // the queue could not take it all at once
  const auto report = bridge.Read(0);
  EXPECT_EQ(report.serial, 5u);
  EXPECT_FALSE(report.ended);
  EXPECT_EQ(report.position, 1000 + 64);  // the Start came last: no seek overrode it
}

}  // namespace
