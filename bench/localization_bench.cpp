// LocalizationManager::GetSound over a realistic table: 400 voice clips of
// the loaded language and 60 neutral clips, names asked in mixed case; a
// voice hit, a neutral hit (one miss first) and the both-tables miss the
// audio path meets for a wrong name.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "localization/localization_manager.h"
#include "localization/localization_storage.h"
#include "platform/audio/audio_clip.h"
#include "platform/log/log.h"

namespace {

using Kelto::Language;
using Kelto::Localization::LocalizationManager;
using Kelto::Localization::LocalizationStorage;

class MemoryStorage : public LocalizationStorage {
 public:
  void InitLanguage() override { InitLanguage(Language::English); }
  void InitLanguage(Language) override { loaded_lang = Language::English; }
};

std::vector<std::string> Fill() {
  auto storage = std::make_unique<MemoryStorage>();
  std::vector<std::string> asked;
  for (int i = 0; i < 400; ++i) {
    const std::string name = "uv-brm-Tutorial_Line" + std::to_string(i);
    storage->AddSound(platform::AudioClip::Create(name, 1, 1, 44100, {}), storage->language_sounds);
    if (i % 40 == 0) asked.push_back("UV-BRM-tutorial_line" + std::to_string(i));
  }
  for (int i = 0; i < 60; ++i) {
    storage->AddSound(platform::AudioClip::Create("Effect " + std::to_string(i), 1, 1, 44100, {}),
                      storage->nonlanguage_sounds);
  }
  LocalizationManager::Initialize(std::move(storage));
  return asked;
}

void BM_GetSoundVoice(benchmark::State& state) {
  const auto asked = Fill();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LocalizationManager::GetSound(asked[i]));
    i = (i + 1) % asked.size();
  }
  LocalizationManager::Reset();
}
BENCHMARK(BM_GetSoundVoice);

void BM_GetSoundNeutral(benchmark::State& state) {
  Fill();
  for (auto _ : state) benchmark::DoNotOptimize(LocalizationManager::GetSound("EFFECT 17"));
  LocalizationManager::Reset();
}
BENCHMARK(BM_GetSoundNeutral);

void BM_GetSoundMissing(benchmark::State& state) {
  Fill();
  // The miss writes an error line (most of its cost); keep it off the terminal.
  platform::Log::SetStderr(false);
  for (auto _ : state) benchmark::DoNotOptimize(LocalizationManager::GetSound("No Such Sound"));
  platform::Log::SetStderr(true);
  LocalizationManager::Reset();
}
BENCHMARK(BM_GetSoundMissing);

}  // namespace
