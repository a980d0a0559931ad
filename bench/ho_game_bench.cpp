// Frame cost of the hidden-object scene ("HOGame" with its real rooms,
// furniture and interface), headless:
//   BM_HOScrollLevelFlight/id  a scrolling wall on the move while an item
//                              flies to the top panel; a new one is tapped as
//                              soon as a flight has ended
//   BM_HOStaticLevelIdle/id    a static room standing idle, its clock running
// A level is built afresh (outside the timing) before its last item would be
// found or its clock would run out, so that no result panel enters the
// measured frames. Counters: the level's objects and the components the loop
// updates each frame.
#include <benchmark/benchmark.h>

#include "content/scenes/ho_game.h"
#include "game/hidden_objects/hidden_object.h"
#include "game/hidden_objects/ho_level.h"
#include "game/hidden_objects/ho_manager.h"
#include "platform/boot/platform.h"
#include "platform/log/log.h"
#include "platform/loop/time.h"
#include "platform/object/component_loop.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/scene/scene_manager.h"

namespace {

using Game::HiddenObject;
using Game::HOManager;

// Past the scene's first frames: the level created, the panel laid out.
constexpr int kWarmFrames = 30;
// A static room is rebuilt this long after its clock started (it runs 20 s).
constexpr float kStaticRebuildAfter = HOManager::kStaticLevelTime - 2;

int CountObjects(const platform::Transform& t) {
  int n = 1;
  for (int i = 0; i < t.childCount(); ++i) n += CountObjects(t.GetChild(i));
  return n;
}

class HOScene {
 public:
  HOScene(bool scroll, int id) : boot_(Options()) {
    HOManager::takeFromScroll = scroll;
    HOManager::levelId = id;
    engine().scenes().Register("HOGame", content::BuildHOGame);
    Load();
  }
  ~HOScene() {
    HOManager::takeFromScroll = false;
    HOManager::levelId = 0;
  }

  platform::Engine& engine() { return boot_.engine(); }
  // Null when the chosen level was not created.
  Game::HOLevel* level() const {
    return HOManager::Instance ? HOManager::Instance->GetCurrentLevel() : nullptr;
  }
  void Load() {
    flying_ = nullptr;
    engine().scenes().LoadScene("HOGame");
    engine().StepFrames(kWarmFrames);
  }
  // Taps the next item when none flies; false when only the last one is left.
  bool KeepAFlight() {
    if (flying_) return true;
    Game::HOLevel* l = level();
    HiddenObject* next = nullptr;
    int left = 0;
    for (const platform::Ref<HiddenObject>& ho : l->allExistingHO()) {
      if (!ho || ho->IsFound()) continue;
      ++left;
      if (!next) next = ho.get();
    }
    if (left < 2) return false;
    flying_ = next;
    next->OnMouseDown();  // what a tap on the item runs
    return true;
  }
  void Counters(benchmark::State& state) {
    using Phase = platform::ComponentLoop::Phase;
    state.counters["objects"] = CountObjects(level()->transform());
    state.counters["items"] = static_cast<double>(level()->allExistingHO().size());
    state.counters["update_hooks"] =
        static_cast<double>(engine().components().ListedCount(Phase::Update));
  }

 private:
  static platform::PlatformOptions Options() {
    platform::PlatformOptions options;
    options.open_prefs = false;
    options.resources_dir = BRUMO_RESOURCES_DIR;
    return options;
  }

  platform::Platform boot_;
  platform::Ref<HiddenObject> flying_;  // reads empty once its flight has ended
};

void BM_HOScrollLevelFlight(benchmark::State& state) {
  platform::Log::SetStderr(false);
  HOScene scene(true, static_cast<int>(state.range(0)));
  if (!scene.level()) {
    state.SkipWithError("the level was not created");
    return;
  }
  scene.Counters(state);
  for (auto _ : state) {
    if (!scene.KeepAFlight()) {
      state.PauseTiming();
      scene.Load();
      scene.KeepAFlight();
      state.ResumeTiming();
    }
    scene.engine().Step();
  }
  platform::Log::SetStderr(true);
}
BENCHMARK(BM_HOScrollLevelFlight)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

void BM_HOStaticLevelIdle(benchmark::State& state) {
  platform::Log::SetStderr(false);
  HOScene scene(false, static_cast<int>(state.range(0)));
  if (!scene.level()) {
    state.SkipWithError("the level was not created");
    return;
  }
  scene.Counters(state);
  for (auto _ : state) {
    if (platform::Time::time() - scene.level()->startTime() > kStaticRebuildAfter) {
      state.PauseTiming();
      scene.Load();
      state.ResumeTiming();
    }
    scene.engine().Step();
  }
  platform::Log::SetStderr(true);
}
BENCHMARK(BM_HOStaticLevelIdle)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
