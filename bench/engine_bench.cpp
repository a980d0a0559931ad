// Frame cost of the bare engine: an idle frame and per-component dispatch;
// and an empty scene's frame on the whole headless platform (every system's
// phase hook), the reference that scene frames are measured against.
#include <benchmark/benchmark.h>

#include "platform/boot/platform.h"
#include "platform/loop/engine.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene_manager.h"

namespace {

using platform::Component;
using platform::Engine;
using platform::GameObject;

void BM_IdleFrame(benchmark::State& state) {
  Engine engine;
  engine.scenes().CreateScene("Empty");
  for (auto _ : state) engine.Step();
}
BENCHMARK(BM_IdleFrame);

void BM_PlatformEmptyFrame(benchmark::State& state) {
  platform::PlatformOptions options;
  options.open_prefs = false;
  platform::Platform boot(options);
  Engine& engine = boot.engine();
  engine.scenes().Register("Empty", [](platform::Scene&) {});
  engine.scenes().LoadScene("Empty");
  engine.StepFrames(2);
  for (auto _ : state) engine.Step();
}
BENCHMARK(BM_PlatformEmptyFrame);

struct Spinner : Component {
  float angle = 0;
  void Update() override { benchmark::DoNotOptimize(angle += 0.5f); }
};

// Per-component cost: the reported time divided by the object count.
void BM_UpdatingComponents(benchmark::State& state) {
  Engine engine;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) GameObject::Create("o").AddComponent<Spinner>();
  engine.Step();  // Start
  for (auto _ : state) engine.Step();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UpdatingComponents)->Arg(1000);

}  // namespace
