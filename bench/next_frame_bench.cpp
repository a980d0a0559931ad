// Cost of the next-frame queue: an idle frame (one flag read), one call per
// frame, and eight threads adding a fixed number of calls per drain.
#include <benchmark/benchmark.h>

#include <atomic>
#include <barrier>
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

// Eight producer threads add a fixed number of calls each, all at once (so
// they contend for the queue's lock), then the main thread drains them: each
// iteration is one round of adds and one drain of exactly kCallsPerDrain
// calls.
constexpr int kProducers = 8;
constexpr int kCallsPerProducer = 128;
constexpr long kCallsPerDrain = kProducers * kCallsPerProducer;

void BM_EightThreadsAdding(benchmark::State& state) {
  Boot boot;
  std::atomic<bool> stop{false};
  std::atomic<long> ran{0};
  const Kelto::Action call = [&ran] { ran.fetch_add(1, std::memory_order_relaxed); };
  // Producers and the main thread meet twice a round: at the start, and once
  // every call of the round is queued.
  std::barrier round(kProducers + 1);
  std::vector<std::thread> producers;
  for (int t = 0; t < kProducers; ++t) {
    producers.emplace_back([&] {
      for (;;) {
        round.arrive_and_wait();
        if (stop.load(std::memory_order_relaxed)) return;
        for (int n = 0; n < kCallsPerProducer; ++n) Kelto::NextFrameCall::Add(call);
        round.arrive_and_wait();
      }
    });
  }
  for (auto _ : state) {
    round.arrive_and_wait();
    round.arrive_and_wait();
    boot.agent->Update();
  }
  stop = true;
  round.arrive_and_wait();
  for (auto& p : producers) p.join();
  const double drains = static_cast<double>(state.iterations());
  if (static_cast<double>(ran.load()) != drains * kCallsPerDrain)
    state.SkipWithError("a drain ran another number of calls than were added");
  state.counters["calls_per_drain"] = benchmark::Counter(static_cast<double>(ran.load()) / drains);
  state.counters["ns_per_call"] = benchmark::Counter(
      drains * kCallsPerDrain, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EightThreadsAdding)->UseRealTime();

}  // namespace
