// SafeEvent invocation with ten subscribers (bound methods and lambdas),
// beside the engine's plain event for scale.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/safe_event.h"
#include "platform/object/event.h"

namespace {

// The total lives in the object, so a bound call has a visible effect to keep.
struct Sink {
  void On(int v) { total += v; }
  long total = 0;
};

// One Invoke(1) reaches all ten subscribers: each of the five sinks gains 1 and lambdas gains 5.
// Sinks and lambdas are declared before the event, so they outlive the delegates that point at
// them.
void BM_SafeEventInvoke10(benchmark::State& state) {
  Sink sinks[5];
  long lambdas = 0;
  Kelto::SafeEvent<void(int)> e;
  for (auto& s : sinks) e += platform::Bind<void(int)>(&s, &Sink::On);
  for (int i = 0; i < 5; ++i)
    e += platform::Delegate<void(int)>([&lambdas](int v) { lambdas += v; });
  for (auto _ : state) e.Invoke(1);
  benchmark::DoNotOptimize(lambdas);
  benchmark::DoNotOptimize(sinks[0].total);
}
BENCHMARK(BM_SafeEventInvoke10);

// Same five bound methods and five lambdas, so the two timings differ by event type.
void BM_PlainEventInvoke10(benchmark::State& state) {
  Sink sinks[5];
  long lambdas = 0;
  platform::Event<int> e;
  for (auto& s : sinks) e += platform::Bind<void(int)>(&s, &Sink::On);
  for (int i = 0; i < 5; ++i)
    e += platform::Delegate<void(int)>([&lambdas](int v) { lambdas += v; });
  for (auto _ : state) e.Invoke(1);
  benchmark::DoNotOptimize(lambdas);
}
BENCHMARK(BM_PlainEventInvoke10);

}  // namespace
