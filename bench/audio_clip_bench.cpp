// What a clip costs from its file: start-up and first play.
//
// 40 Ogg Vorbis voice lines (22.05 kHz mono, 1 to 4 s, like the game's) in a
// temporary folder, each benchmark going through all of them once per
// iteration (items are clips):
//  - Open: the header only, which is all start-up reads now;
//  - DecodeToFloat: the whole file to float, what start-up did for every
//    clip before;
//  - OpenAndAcquire: the header, then the 16-bit samples a first play
//    decodes.
// And mixing: the 32 voices of mixer_bench's BM_Mix32Sources as 16-bit
// opened clips, beside the same voices in float, in one run.
#include <benchmark/benchmark.h>
#include <sndfile.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"

namespace {

namespace fs = std::filesystem;
using platform::AudioClip;

constexpr int kLines = 40;
constexpr int kRate = 48000;
constexpr int kBlock = 1024;
constexpr int kVoices = 32;

// A tone with a slow swell, so the codec has something to work on.
std::vector<float> Tone(int frames, int channels, int seed, float amplitude) {
  std::vector<float> data(static_cast<size_t>(frames) * static_cast<size_t>(channels));
  for (size_t k = 0; k < data.size(); ++k) {
    const float t = static_cast<float>(k);
    data[k] = amplitude * std::sin(0.01f * t * static_cast<float>(seed + 1)) *
              (0.6f + 0.4f * std::sin(0.0003f * t));
  }
  return data;
}

bool Write(const fs::path& file, int format, int channels, int rate,
           const std::vector<float>& data) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* sf = sf_open(file.string().c_str(), SFM_WRITE, &info);
  if (!sf) return false;
  const sf_count_t frames = static_cast<sf_count_t>(data.size()) / channels;
  const bool ok = sf_writef_float(sf, data.data(), frames) == frames;
  sf_close(sf);
  return ok;
}

// Written once per run; removed at exit.
class Files {
 public:
  static const Files& Get() {
    static const Files files;
    return files;
  }
  ~Files() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::vector<std::string> lines;
  std::vector<std::string> voices;  // as BM_Mix32Sources's, 16-bit WAV
  std::vector<std::shared_ptr<const AudioClip>> floats;

 private:
  Files() {
    std::string pattern = (fs::temp_directory_path() / "brumo-clip-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    dir_ = pattern;
    for (int i = 0; i < kLines; ++i) {
      const std::string file = (dir_ / ("line-" + std::to_string(i) + ".ogg")).string();
      if (Write(file, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 22050,
                Tone(22050 * (1 + i % 4), 1, i, 0.4f))) {
        lines.push_back(file);
      }
    }
    for (int i = 0; i < kVoices; ++i) {
      const bool voice = i % 2 == 0;
      const int channels = voice ? 1 : 2;
      const int rate = voice ? 22050 : kRate;
      const int frames = rate * (1 + i % 3);
      const std::vector<float> data = Tone(frames, channels, i, 0.3f);
      const std::string file = (dir_ / ("voice-" + std::to_string(i) + ".wav")).string();
      if (Write(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, channels, rate, data)) {
        voices.push_back(file);
      }
      floats.push_back(AudioClip::Create("c", frames, channels, rate, data));
    }
  }
  fs::path dir_;
};

void BM_OpenClipsFromTheirHeaders(benchmark::State& state) {
  const Files& files = Files::Get();
  for (auto _ : state) {
    for (const std::string& file : files.lines) benchmark::DoNotOptimize(AudioClip::Open(file));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(files.lines.size()));
}
BENCHMARK(BM_OpenClipsFromTheirHeaders)->Unit(benchmark::kMillisecond);

void BM_DecodeClipsToFloat(benchmark::State& state) {
  const Files& files = Files::Get();
  for (auto _ : state) {
    for (const std::string& file : files.lines) benchmark::DoNotOptimize(AudioClip::Decode(file));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(files.lines.size()));
}
BENCHMARK(BM_DecodeClipsToFloat)->Unit(benchmark::kMillisecond);

void BM_OpenAndAcquireClips(benchmark::State& state) {
  const Files& files = Files::Get();
  for (auto _ : state) {
    for (const std::string& file : files.lines) {
      benchmark::DoNotOptimize(AudioClip::Open(file)->Acquire());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(files.lines.size()));
}
BENCHMARK(BM_OpenAndAcquireClips)->Unit(benchmark::kMillisecond);

platform::VoiceParams Params(int i) {
  platform::VoiceParams p;
  p.loop = true;
  p.volume = 0.5f + 0.01f * static_cast<float>(i);
  p.pitch = 0.8f + 0.02f * static_cast<float>(i);
  return p;
}

// Float or 16-bit voices, the same sounds and parameters.
void MixVoices(benchmark::State& state, bool sixteen) {
  const Files& files = Files::Get();
  std::vector<std::shared_ptr<const AudioClip>> opened;
  std::vector<std::shared_ptr<const AudioClip::Pcm16>> pcm;
  platform::Mixer mixer(kRate, 2, 64);
  for (int i = 0; i < kVoices; ++i) {
    const auto slot = static_cast<uint32_t>(i);
    if (sixteen) {
      opened.push_back(AudioClip::Open(files.voices[slot]));
      pcm.push_back(opened.back()->Acquire());
      mixer.Start(slot, 1, opened.back().get(), Params(i), 0, pcm.back()->data());
    } else {
      mixer.Start(slot, 1, files.floats[slot].get(), Params(i), 0);
    }
  }
  std::vector<float> out(kBlock * 2);
  for (auto _ : state) {
    mixer.Mix(out.data(), kBlock);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  const double audio_seconds = static_cast<double>(state.iterations()) * kBlock / kRate;
  state.counters["core_fraction"] =
      benchmark::Counter(audio_seconds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Mix32FloatSources(benchmark::State& state) {
  MixVoices(state, false);
}
BENCHMARK(BM_Mix32FloatSources);

void BM_Mix32SixteenBitSources(benchmark::State& state) {
  MixVoices(state, true);
}
BENCHMARK(BM_Mix32SixteenBitSources);

}  // namespace
