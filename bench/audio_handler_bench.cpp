// Starting and stopping 1,000 pooled sounds through the play request: the
// pool holds enough streams after the first round, so a round costs the
// requests, the stream set-up and the stops, not new sources.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "audio/audio_controller.h"
#include "core/kelto_debug.h"
#include "platform/audio/audio_clip.h"
#include "platform/boot/platform.h"
#include "platform/log/log.h"

namespace {

using Kelto::Audio::AudioController;
using Kelto::Audio::AudioControllerBase;
using Kelto::Audio::PlayingSound;

constexpr int kSounds = 1000;

struct Boot {
  Boot() {
    platform::Log::SetStderr(false);
    Kelto::KeltoDebugExtensions::developmentBuild(false);
    platform::PlatformOptions o;
    o.open_prefs = false;
    platform = std::make_unique<platform::Platform>(o);
    AudioControllerBase::Reset();
    clip = platform::AudioClip::Create("Tick", 48000, 1, 48000, {});
  }
  ~Boot() { AudioControllerBase::Reset(); }
  std::unique_ptr<platform::Platform> platform;
  Kelto::Audio::ClipPtr clip;
};

void BM_StartAndStop1000PooledSounds(benchmark::State& state) {
  Boot boot;
  std::vector<PlayingSound> playing;
  playing.reserve(kSounds);
  for (auto _ : state) {
    for (int i = 0; i < kSounds; ++i) playing.push_back(AudioController::PlaySound(boot.clip));
    for (PlayingSound& s : playing) s.Stop();
    playing.clear();
  }
  state.SetItemsProcessed(state.iterations() * kSounds);
}
BENCHMARK(BM_StartAndStop1000PooledSounds)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
