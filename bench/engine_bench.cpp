// Frame cost of the bare engine: an idle frame and per-component dispatch.
#include <benchmark/benchmark.h>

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
