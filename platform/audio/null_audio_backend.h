// Headless audio: implements IAudioBackend without a device. Positions move
// only in Sync, by the frame's unscaled delta times |pitch|, through the same
// Mixer the device uses (advanced, not rendered), so runs are deterministic
// and a clip ends exactly when its length has played.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/mixer.h"

namespace platform {

class NullAudioBackend final : public IAudioBackend {
 public:
  explicit NullAudioBackend(int max_voices = 1024);

  const char* name() const override { return "null"; }
  bool isDevice() const override { return false; }
  int maxVoices() const override { return mixer_.maxVoices(); }
  void Start(uint32_t slot, uint32_t serial, std::shared_ptr<const AudioClip> clip,
             const VoiceParams& params, double position) override;
  void Update(uint32_t slot, const VoiceParams& params) override { mixer_.Update(slot, params); }
  void Seek(uint32_t slot, double position) override { mixer_.Seek(slot, position); }
  void Stop(uint32_t slot) override;
  void Listener(float volume, bool paused) override { mixer_.Listener(volume, paused); }
  void Sync(double unscaled_delta) override { mixer_.Advance(unscaled_delta); }
  Report Read(uint32_t slot) const override;

 private:
  Mixer mixer_;
  std::vector<std::shared_ptr<const AudioClip>> clips_;  // by slot, keeps voices' data alive
};

}  // namespace platform
