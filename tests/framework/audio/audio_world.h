// A world for audio tests: the scene-management world booted to "MainMenu"
// and idle, the audio module and vibration fresh, and generated silent clips
// registered as language-neutral sounds and loaded by localization.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/audio_controller.h"
#include "tests/framework/scenes/scene_test_world.h"

namespace testing_support {

struct AudioWorldOptions {
  // Name and length in seconds of each neutral clip.
  std::vector<std::pair<std::string, float>> clips = {
      {"Click", 0.5f}, {"Voice-A", 1.0f}, {"Voice-B", 2.0f}, {"Tune-A", 4.0f}, {"Tune-B", 3.0f}};
  std::string settings_json = R"({"scene_loader_debug": true, "audio_controller_debug": true})";
  // Runs before the audio module is created (stored preferences, ...).
  std::function<void()> before_audio = nullptr;
};

class AudioWorld : public SceneWorld {
 public:
  explicit AudioWorld(AudioWorldOptions options = {});
  ~AudioWorld();

  static void ResetAudioState();
  // A silent mono clip at 1 kHz.
  static Kelto::Audio::ClipPtr MakeClip(const std::string& name, float seconds);
  Kelto::Audio::AudioStreamContainer& Group(Kelto::Audio::StreamGroup g) {
    return Kelto::Audio::AudioController::GetGroup(g);
  }
};

}  // namespace testing_support
