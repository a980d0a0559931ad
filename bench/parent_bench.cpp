// The play clock's work in every counted frame: today's date, the total and
// today's figure in the preferences (memory side; the file is written only
// every PlayClock::kSaveSeconds, measured by prefs_bench), and this run's
// session count. Beside it one preferences write, the unit it is made of,
// so the figure reads as a ratio.
//
//   parent_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <string>

#include "game/parent/parent_records.h"
#include "platform/prefs/prefs.h"

namespace {

using Game::Parent::ParentRecords;
using Game::Parent::Session;

constexpr float kFrame = 1.0f / 60.0f;

void BM_PlayClockFrame(benchmark::State& state) {
  platform::Prefs::Close();
  for (auto _ : state) {
    ParentRecords::AddPlaySeconds(kFrame, ParentRecords::Today());
    Session::AddSeconds(kFrame);
  }
  benchmark::DoNotOptimize(ParentRecords::PlaySecondsTotal());
  platform::Prefs::Close();
  Session::Extend();
}
BENCHMARK(BM_PlayClockFrame);

void BM_Today(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ParentRecords::Today());
}
BENCHMARK(BM_Today);

void BM_OnePrefsWrite(benchmark::State& state) {
  platform::Prefs::Close();
  float value = 0;
  for (auto _ : state) {
    value += kFrame;
    platform::Prefs::SetFloat("parent_play_total", value);
  }
  platform::Prefs::Close();
}
BENCHMARK(BM_OnePrefsWrite);

}  // namespace
