// Cost of the next-frame queue: an idle frame (one flag read), one call per
// frame, and eight threads adding while the main thread drains.
#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>
#include <vector>

#include "core/next_frame_call.h"
#include "core/service_container.h"
#include "platform/boot/platform.h"
#include "platform/log/log.h"

namespace {

struct Boot {
  Boot() {
    platform::Log::SetStderr(false);
    platform::PlatformOptions o;
    o.open_prefs = false;
    platform = std::make_unique<platform::Platform>(o);
    Kelto::NextFrameCall::CheckAgent();
    agent = Kelto::NextFrameCall::Instance();
  }
  std::unique_ptr<platform::Platform> platform;
  Kelto::NextFrameCall* agent;
};

void BM_IdleUpdate(benchmark::State& state) {
  Boot boot;
  for (auto _ : state) boot.agent->Update();
}
BENCHMARK(BM_IdleUpdate);

void BM_OneCallPerFrame(benchmark::State& state) {
  Boot boot;
  int calls = 0;
  const Kelto::Action call = [&calls] { ++calls; };
  for (auto _ : state) {
    Kelto::NextFrameCall::Add(call);
    boot.agent->Update();
  }
  benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_OneCallPerFrame);

// Eight producer threads add without pause; each iteration is one drain on
// the main thread, so the time per iteration includes lock contention.
void BM_EightThreadsAdding(benchmark::State& state) {
  Boot boot;
  std::atomic<bool> stop{false};
  std::atomic<long> ran{0};
  const Kelto::Action call = [&ran] { ran.fetch_add(1, std::memory_order_relaxed); };
  std::vector<std::thread> producers;
  for (int t = 0; t < 8; ++t) {
    producers.emplace_back([&] {
      while (!stop.load(std::memory_order_relaxed)) {
        Kelto::NextFrameCall::Add(call);
        std::this_thread::yield();
      }
    });
  }
  for (auto _ : state) boot.agent->Update();
  stop = true;
  for (auto& p : producers) p.join();
  boot.agent->Update();
  state.counters["calls_per_drain"] =
      benchmark::Counter(static_cast<double>(ran.load()) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_EightThreadsAdding)->UseRealTime();

}  // namespace
