// Audio mixing cost and source start/stop cost.
//
// Mix: 32 voices (half mono 22.05 kHz voice-like clips, half stereo 48 kHz
// music-like clips, looping, assorted pitches and volumes) rendered to 48 kHz
// stereo in 1024-frame blocks, through the Mixer directly and through the
// bridge the SDL callback runs (commands drained, positions published).
// The loud variant drives the limiter on every frame.
// `core_fraction` is wall time per second of audio: the share of one core
// the mixing takes (target: under 0.02).
//
// Start/stop: 1,000 sources on the headless boot, each played, one audio
// frame synced, then stopped; per-source time is reported as items.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/mixer.h"
#include "platform/audio/mixer_bridge.h"
#include "platform/boot/platform.h"
#include "platform/object/game_object.h"

namespace {

using platform::AudioClip;
using platform::VoiceParams;

constexpr int kRate = 48000;
constexpr int kBlock = 1024;
constexpr int kSources = 32;

std::vector<std::shared_ptr<const AudioClip>> Clips(float amplitude = 0.3f) {
  std::vector<std::shared_ptr<const AudioClip>> clips;
  for (int i = 0; i < kSources; ++i) {
    const bool voice = i % 2 == 0;
    const int channels = voice ? 1 : 2;
    const int rate = voice ? 22050 : kRate;
    const int frames = rate * (1 + i % 3);
    std::vector<float> data(static_cast<size_t>(frames * channels));
    for (size_t k = 0; k < data.size(); ++k) data[k] = amplitude * std::sin(0.01f * k * (i + 1));
    clips.push_back(AudioClip::Create("c", frames, channels, rate, std::move(data)));
  }
  return clips;
}

VoiceParams Params(int i) {
  VoiceParams p;
  p.loop = true;
  p.volume = 0.5f + 0.01f * i;
  p.pitch = 0.8f + 0.02f * i;
  return p;
}

void SetCoreFraction(benchmark::State& state) {
  const double audio_seconds = static_cast<double>(state.iterations()) * kBlock / kRate;
  state.counters["core_fraction"] =
      benchmark::Counter(audio_seconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Mix32Sources(benchmark::State& state) {
  auto clips = Clips();
  platform::Mixer mixer(kRate, 2, 64);
  for (int i = 0; i < kSources; ++i) {
    mixer.Start(static_cast<uint32_t>(i), 1, clips[static_cast<size_t>(i)].get(), Params(i), 0);
  }
  std::vector<float> out(kBlock * 2);
  for (auto _ : state) {
    mixer.Mix(out.data(), kBlock);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  SetCoreFraction(state);
}
BENCHMARK(BM_Mix32Sources);

// The same voices at full volume and near full scale: their sum is far too
// loud, so the limiter works on every frame.
void BM_Mix32LoudSourcesThroughTheLimiter(benchmark::State& state) {
  auto clips = Clips(0.9f);
  platform::Mixer mixer(kRate, 2, 64);
  for (int i = 0; i < kSources; ++i) {
    VoiceParams p = Params(i);
    p.volume = 1;
    mixer.Start(static_cast<uint32_t>(i), 1, clips[static_cast<size_t>(i)].get(), p, 0);
  }
  std::vector<float> out(kBlock * 2);
  for (auto _ : state) {
    mixer.Mix(out.data(), kBlock);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  SetCoreFraction(state);
}
BENCHMARK(BM_Mix32LoudSourcesThroughTheLimiter);

void BM_Mix32SourcesThroughTheCallbackBridge(benchmark::State& state) {
  auto clips = Clips();
  platform::MixerBridge bridge(kRate, 2, 64);
  for (int i = 0; i < kSources; ++i) {
    bridge.Start(static_cast<uint32_t>(i), 1, clips[static_cast<size_t>(i)], Params(i), 0);
  }
  std::vector<float> out(kBlock * 2);
  int block = 0;
  for (auto _ : state) {
    // A main-thread frame's worth of changes every few blocks.
    if (++block % 2 == 0) {
      for (int i = 0; i < kSources; i += 4) bridge.Update(static_cast<uint32_t>(i), Params(i));
      bridge.Flush();
    }
    bridge.Render(out.data(), kBlock);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  SetCoreFraction(state);
}
BENCHMARK(BM_Mix32SourcesThroughTheCallbackBridge);

void BM_StartAndStop1000Sources(benchmark::State& state) {
  platform::PlatformOptions options;
  options.open_prefs = false;
  platform::Platform boot(options);
  auto clip = AudioClip::Create("fx", kRate / 2, 1, kRate, {});
  std::vector<platform::AudioSource*> sources;
  for (int i = 0; i < 1000; ++i) {
    auto& s = platform::GameObject::Create("s").AddComponent<platform::AudioSource>();
    s.clip(clip);
    sources.push_back(&s);
  }
  auto& audio = platform::AudioSystem::Get();
  for (auto _ : state) {
    for (auto* s : sources) s->Play();
    audio.Sync(1.0 / 60.0);
    for (auto* s : sources) s->Stop();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_StartAndStop1000Sources);

}  // namespace
