// What a caption costs per frame besides drawing: the placement of a bubble
// among the props and the other bubbles, and the word wrap of a long line.
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "content/kit/captions_layer.h"
#include "game/captions/caption_layout.h"

namespace {

using platform::Rect;
using platform::Vec2;

// A busy frame: ten props to keep off and a speaker whose first places are
// all taken, so every candidate is tried.
void BM_PlaceCaptionBusy(benchmark::State& state) {
  const Rect safe(110, 40, 2120, 1040);
  std::vector<Rect> avoid;
  for (int i = 0; i < 10; ++i) avoid.push_back({150.0f + 200 * i, 500, 180, 500});
  const Game::Captions::CaptionPlace bubble{{600, 160}, 30, 80};
  for (auto _ : state) {
    Rect r = Game::Captions::PlaceCaption(bubble, Vec2{1000, 600}, safe, avoid);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_PlaceCaptionBusy);

void BM_WrapLongLine(benchmark::State& state) {
  const std::string line =
      "When your mother grew up, her little ballet dancer was put away in the old house. And "
      "now nobody can find it.";
  for (auto _ : state) {
    auto lines = content::kit::CaptionsLayer::Wrap(line, 30);
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(BM_WrapLongLine);

}  // namespace
