// Frame cost of routines asleep on time, against an engine without routines.
#include <benchmark/benchmark.h>

#include "platform/log/log.h"
#include "platform/loop/engine.h"
#include "platform/object/game_object.h"
#include "platform/routine/routine_scheduler.h"

namespace {

using namespace platform;

Routine Sleep(float seconds, bool realtime) {
  if (realtime) {
    co_yield WaitForSecondsRealtime(seconds);
  } else {
    co_yield WaitForSeconds(seconds);
  }
}

// Long enough that no sleeper wakes whatever the iteration count.
constexpr float kSleep = 1e6f;

void BM_StepWithoutRoutines(benchmark::State& state) {
  Engine engine;
  RoutineScheduler scheduler;
  GameObject::Create("owner").AddComponent<Component>();
  for (auto _ : state) engine.Step();
}
BENCHMARK(BM_StepWithoutRoutines);

// Half on scaled, half on real time, spread over 100 owners.
void BM_StepWithSleepingRoutines(benchmark::State& state) {
  Engine engine;
  RoutineScheduler scheduler;
  std::vector<Component*> owners;
  for (int i = 0; i < 100; ++i)
    owners.push_back(&GameObject::Create("owner").AddComponent<Component>());
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    scheduler.Start(*owners[i % owners.size()], Sleep(kSleep + i, i % 2 == 1));
  }
  for (auto _ : state) engine.Step();
}
BENCHMARK(BM_StepWithSleepingRoutines)->Arg(10000);

void BM_StartAndStopSleeper(benchmark::State& state) {
  Engine engine;
  RoutineScheduler scheduler;
  Component& owner = GameObject::Create("owner").AddComponent<Component>();
  for (int i = 0; i < 10000; ++i) scheduler.Start(owner, Sleep(kSleep, false));
  for (auto _ : state) scheduler.Stop(scheduler.Start(owner, Sleep(kSleep, false)));
}
BENCHMARK(BM_StartAndStopSleeper);

}  // namespace
