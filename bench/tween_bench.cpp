// Tween update cost: ours through the manager, and side by side with the
// header-only peer tweeny stepping the same tweens in the same binary.
//
//   tween_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// The `ns_per_tween` counter is the wall time of one tween for one frame.
//
// Instruction counts: under valgrind each benchmark first runs a fixed block of
// kCountedFrames frames between callgrind's start/stop requests, so
//   valgrind --tool=callgrind --collect-atstart=no tween_bench --benchmark_filter=NAME
// gives Ir / (kCountedFrames * kTweens) instructions per tween per frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/counted_block.h"
#include "platform/boot/platform.h"
#include "platform/loop/engine.h"
#include "platform/object/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/tween/component_tweens.h"
#include "platform/tween/tweens.h"

#ifdef BRUMO_HAVE_TWEENY
#include <tweeny.h>
#endif

namespace {

using namespace platform;

constexpr int kTweens = 10000;
constexpr int kCountedFrames = 100;
constexpr float kDelta = 1.0f / 60.0f;
// Long enough that no tween finishes while measured.
constexpr float kDuration = 1.0e6f;

void Report(benchmark::State& state) {
  state.counters["ns_per_tween"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kTweens,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// (a) Position tweens on 10,000 scene objects, out-quad (the default), one
// whole engine frame each iteration: the manager's handler, its bookkeeping,
// the safe-mode check and the transform write.
void BM_Ours_TransformPositionFrame(benchmark::State& state) {
  Engine engine;
  TweenManager tweens;
  for (int i = 0; i < kTweens; ++i) {
    Transform& t = GameObject::Create("o").transform();
    MoveTo(t, {static_cast<float>(i), 1, 0}, kDuration);
  }
  engine.Step();  // tweens start: start values taken
  static bool counted = false;
  bench::CountInstructions(counted, kCountedFrames, [&] { engine.Step(); });
  for (auto _ : state) engine.Step();
  Report(state);
}
BENCHMARK(BM_Ours_TransformPositionFrame);

// The same with local positions (no parent lookup in the write).
void BM_Ours_TransformLocalPositionFrame(benchmark::State& state) {
  Engine engine;
  TweenManager tweens;
  for (int i = 0; i < kTweens; ++i) {
    Transform& t = GameObject::Create("o").transform();
    MoveLocalTo(t, {static_cast<float>(i), 1, 0}, kDuration);
  }
  engine.Step();
  static bool counted = false;
  bench::CountInstructions(counted, kCountedFrames, [&] { engine.Step(); });
  for (auto _ : state) engine.Step();
  Report(state);
}
BENCHMARK(BM_Ours_TransformLocalPositionFrame);

// (b) The bare update: the manager's Update on plain values, no engine frame.
void BM_Ours_FloatUpdate(benchmark::State& state) {
  Engine engine;
  TweenManager tweens;
  std::vector<float> values(kTweens);
  for (int i = 0; i < kTweens; ++i) tweens.To(&values[i], 1.0f + i, kDuration);
  tweens.Update(kDelta, kDelta);
  static bool counted = false;
  bench::CountInstructions(counted, kCountedFrames, [&] { tweens.Update(kDelta, kDelta); });
  for (auto _ : state) {
    tweens.Update(kDelta, kDelta);
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  Report(state);
}
BENCHMARK(BM_Ours_FloatUpdate);

void BM_Ours_Vec2Update(benchmark::State& state) {
  Engine engine;
  TweenManager tweens;
  std::vector<Vec2> values(kTweens);
  for (int i = 0; i < kTweens; ++i) tweens.To(&values[i], Vec2{1.0f + i, 2.0f}, kDuration);
  tweens.Update(kDelta, kDelta);
  static bool counted = false;
  bench::CountInstructions(counted, kCountedFrames, [&] { tweens.Update(kDelta, kDelta); });
  for (auto _ : state) {
    tweens.Update(kDelta, kDelta);
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  Report(state);
}
BENCHMARK(BM_Ours_Vec2Update);

// (d) The engine-level scene of the Godot peer (bench/peers/godot_tweens):
// 1,000 sprites, each with endless looping tweens on world position, scale,
// world rotation (about z) and colour, one whole headless platform frame
// each iteration. `us_per_frame` compares with the peer's frame time.
// Under valgrind: Ir / kCountedFrames instructions per frame.
constexpr int kSprites = 1000;

void BM_Ours_Sprites1000FourTweens(benchmark::State& state) {
  PlatformOptions options;
  options.open_prefs = false;
  Platform boot(options);
  Engine& engine = boot.engine();
  engine.scenes().Register("Sprites", [](Scene&) {
    for (int i = 0; i < kSprites; ++i) {
      GameObject& o = GameObject::Create("sprite");
      Transform& t = o.transform();
      const Vec3 at{static_cast<float>(i % 40) * 0.32f, static_cast<float>(i / 40) * 0.28f, 0};
      t.position(at);
      SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
      // Durations spread over 0.5 .. 1.4 s, so loops end on different frames.
      const float d = 0.5f + static_cast<float>(i % 10) * 0.1f;
      MoveTo(t, at + Vec3{0.4f, 0.2f, 0}, d).SetLoops(-1);
      ScaleTo(t, 2.0f, d).SetLoops(-1);
      RotateTo(t, {0, 0, 90}, d).SetLoops(-1);
      ColorTo(r, Color(1, 0.5f, 0.2f, 0.5f), d).SetLoops(-1);
    }
  });
  engine.scenes().LoadScene("Sprites");
  // Loaded, tweens started, and past the first loop of every tween.
  engine.StepSeconds(2);
  static bool counted = false;
  bench::CountInstructions(counted, kCountedFrames, [&] { engine.Step(); });
  for (auto _ : state) engine.Step();
  state.counters["us_per_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Ours_Sprites1000FourTweens);

#ifdef BRUMO_HAVE_TWEENY
// (c) The peer: tweeny's step() on the same number of tweens, quadraticOut.
// It has no manager: the caller owns the tweens and copies the values out,
// as our manager writes them to their targets.
constexpr int32_t kPeerStepMs = 16;
constexpr uint32_t kPeerDurationMs = 1000000000u;

void BM_Tweeny_FloatStep(benchmark::State& state) {
  std::vector<tweeny::tween<float>> peers;
  peers.reserve(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    peers.push_back(
        tweeny::from(0.0f).to(1.0f + i).during(kPeerDurationMs).via(tweeny::easing::quadraticOut));
  }
  std::vector<float> values(kTweens);
  auto frame = [&] {
    for (int i = 0; i < kTweens; ++i) values[i] = peers[i].step(kPeerStepMs);
  };
  static bool counted = false;
  bench::CountInstructions(counted, kCountedFrames, frame);
  for (auto _ : state) {
    frame();
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  Report(state);
}
BENCHMARK(BM_Tweeny_FloatStep);

void BM_Tweeny_PointStep(benchmark::State& state) {
  std::vector<tweeny::tween<float, float>> peers;
  peers.reserve(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    peers.push_back(tweeny::from(0.0f, 0.0f)
                        .to(1.0f + i, 2.0f)
                        .during(kPeerDurationMs)
                        .via(tweeny::easing::quadraticOut));
  }
  std::vector<Vec2> values(kTweens);
  auto frame = [&] {
    for (int i = 0; i < kTweens; ++i) {
      const auto& v = peers[i].step(kPeerStepMs);
      values[i] = {std::get<0>(v), std::get<1>(v)};
    }
  };
  static bool counted = false;
  bench::CountInstructions(counted, kCountedFrames, frame);
  for (auto _ : state) {
    frame();
    benchmark::DoNotOptimize(values.data());
    benchmark::ClobberMemory();
  }
  Report(state);
}
BENCHMARK(BM_Tweeny_PointStep);
#endif

}  // namespace
