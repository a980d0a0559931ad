// Frame cost of the family: four characters idling and talking (skeleton
// update, the eyes' bone constraints, the talk tracks), headless.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/kit/family.h"
#include "localization/localization_manager.h"
#include "localization/localization_resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/boot/platform.h"
#include "platform/log/log.h"
#include "platform/resources/resources.h"

namespace {

using content::kit::FamilyMember;

// A long silent line, so that every character talks for the whole run.
constexpr float kLineSeconds = 3600.0f;
constexpr int kClipRate = 100;

void BM_FourCharactersIdlingAndTalking(benchmark::State& state) {
  platform::Log::SetStderr(false);
  platform::PlatformOptions options;
  options.open_prefs = false;
  options.resources_dir = BRUMO_RESOURCES_DIR;
  platform::Platform boot(options);
  platform::Resources::RegisterAsset<platform::AudioClip>(
      "Sounds/NonLanguage/bench-line",
      platform::AudioClip::Create("bench-line", static_cast<int>(kLineSeconds * kClipRate), 1,
                                  kClipRate, {}));
  Kelto::Localization::LocalizationManager::Initialize(
      std::make_unique<Kelto::Localization::LocalizationResources>(), Kelto::Language::English);

  const FamilyMember members[] = {FamilyMember::Brumo, FamilyMember::Dadedu, FamilyMember::Mother,
                                  FamilyMember::Grandmother};
  float x = -6;
  for (FamilyMember m : members) {
    auto c = content::kit::MakeFamilyCharacter(m, {x, -3, 0});
    x += 4;
    boot.engine().Step();
    c.model->Talk("bench-line");
  }
  for (int i = 0; i < 30; ++i) boot.engine().Step();  // past the talk's start-up
  for (auto _ : state) boot.engine().Step();
  Kelto::Localization::LocalizationManager::Reset();
  platform::Log::SetStderr(true);
}
BENCHMARK(BM_FourCharactersIdlingAndTalking);

}  // namespace
