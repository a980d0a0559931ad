// The level map's idle frame: the map scene laid out from a fresh record
// (the first point pulsing under its sparkles, the room shadow fading away
// beforehand), the autorun cancelled so that the map stays, headless. The
// map's own components have no per-frame hook: what a frame costs is the
// pulsation tween, the sparkles and the canvas. The counters give the
// number of components the loop calls each frame, the map's included.
//
// Instruction counts: under valgrind a fixed block of kCountedFrames frames
// runs first between callgrind's start/stop requests, so
//   valgrind --tool=callgrind --collect-atstart=no map_bench --benchmark_filter=NAME
// gives Ir / kCountedFrames instructions per frame. BM_EmptySceneFrame is the
// same platform with an empty scene, for reference.
#include <benchmark/benchmark.h>

#include "bench/counted_block.h"
#include "content/scenes/map.h"
#include "game/progress/map_controller.h"
#include "platform/boot/platform.h"
#include "platform/log/log.h"
#include "platform/object/component_loop.h"
#include "platform/scene/scene_manager.h"

namespace {

constexpr float kSettleSeconds = 2;  // past the shadow's fade
constexpr int kCountedFrames = 100;

void BM_MapIdleFrame(benchmark::State& state) {
  platform::Log::SetStderr(false);
  platform::PlatformOptions options;
  options.open_prefs = false;
  options.resources_dir = BRUMO_RESOURCES_DIR;
  platform::Platform boot(options);
  platform::Engine& engine = boot.engine();
  engine.scenes().Register("Map", content::BuildMap);
  engine.scenes().LoadScene("Map");
  engine.StepFrames(2);  // built, then laid out on its first frame
  if (!Game::MapController::Instance) {
    state.SkipWithError("the map did not lay itself out");
    return;
  }
  Game::MapController::Instance->KillAutoRun();
  engine.StepSeconds(kSettleSeconds);
  using Phase = platform::ComponentLoop::Phase;
  state.counters["update_hooks"] =
      static_cast<double>(engine.components().ListedCount(Phase::Update));
  state.counters["late_hooks"] = static_cast<double>(engine.components().ListedCount(Phase::Late));
  // Google Benchmark calls a benchmark several times: count the first call.
  static bool counted = false;
  bench::CountInstructions(counted, kCountedFrames, [&] { engine.Step(); });
  for (auto _ : state) engine.Step();
  platform::Log::SetStderr(true);
}
BENCHMARK(BM_MapIdleFrame);

// The reference: the same platform stepping a scene with nothing in it.
void BM_EmptySceneFrame(benchmark::State& state) {
  platform::Log::SetStderr(false);
  platform::PlatformOptions options;
  options.open_prefs = false;
  options.resources_dir = BRUMO_RESOURCES_DIR;
  platform::Platform boot(options);
  platform::Engine& engine = boot.engine();
  engine.scenes().Register("Empty", [](platform::Scene&) {});
  engine.scenes().LoadScene("Empty");
  engine.StepSeconds(kSettleSeconds);
  static bool counted = false;
  bench::CountInstructions(counted, kCountedFrames, [&] { engine.Step(); });
  for (auto _ : state) engine.Step();
  platform::Log::SetStderr(true);
}
BENCHMARK(BM_EmptySceneFrame);

}  // namespace
