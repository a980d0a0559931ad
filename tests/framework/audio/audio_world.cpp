/*
 * Builds a scene world for audio tests around static audio and vibration state. The constructor
 * lets the base world boot and go idle, registers the option clips as resources, starts
 * localization in English, runs the optional hook and empties the log. The statics are reset at
 * both ends, so a test neither inherits nor leaves state.
 */
#include "tests/framework/audio/audio_world.h"

#include <gtest/gtest.h>

#include "audio/vibration.h"
#include "localization/localization_manager.h"
#include "localization/localization_resources.h"
#include "platform/resources/resources.h"

namespace testing_support {

namespace {

SceneWorldOptions SceneOptions(const AudioWorldOptions& o) {
  SceneWorldOptions s;
  s.settings_json = o.settings_json;
  return s;
}

}  // namespace

void AudioWorld::ResetAudioState() {
  Kelto::Audio::AudioControllerBase::Reset();
  Kelto::Vibration::Reset();
}

Kelto::Audio::ClipPtr AudioWorld::MakeClip(const std::string& name, float seconds) {
  // A length of 0.5 s becomes 500 samples; the cast truncates, so a fraction below one sample is
  // dropped.
  constexpr int kRate = 1000;
  return platform::AudioClip::Create(name, static_cast<int>(seconds * kRate), 1, kRate, {});
}

AudioWorld::AudioWorld(AudioWorldOptions options) : SceneWorld(SceneOptions(options)) {
  ResetAudioState();
  EXPECT_TRUE(StepUntilIdle());
  for (const auto& [name, seconds] : options.clips) {
    platform::Resources::RegisterAsset<platform::AudioClip>("Sounds/NonLanguage/" + name,
                                                            MakeClip(name, seconds));
  }
  // Comes after the loop because localization loads the clips registered there.
  Kelto::Localization::LocalizationManager::Initialize(
      std::make_unique<Kelto::Localization::LocalizationResources>(), Kelto::Language::English);
  if (options.before_audio) options.before_audio();
  log().Clear();
}

AudioWorld::~AudioWorld() {
  ResetAudioState();
}

}  // namespace testing_support
