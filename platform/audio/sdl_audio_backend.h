// Real audio output: implements IAudioBackend on an SDL2 audio device,
// stereo float at 48 kHz. SDL calls the device callback on its own audio
// thread; the callback renders through a MixerBridge (commands in, positions
// out, no locks, no allocation). Positions therefore move with the device's
// clock, not with frame time.
//
// Open fails (null, with the reason) when the audio subsystem cannot start,
// no device opens, or the driver is SDL's "dummy" one (no output at all).
// A device lost at run time reads as `lost()`; the audio system then moves
// to the null back end.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/audio_backend.h"
#include "platform/audio/mixer_bridge.h"

namespace platform {

class SdlAudioBackend final : public IAudioBackend {
 public:
  static constexpr int kRate = 48000;
  static constexpr int kChannels = 2;

  static std::unique_ptr<SdlAudioBackend> Open(std::string* why, int max_voices = 1024);
  // Closes the device, which waits for a running callback to return.
  ~SdlAudioBackend() override;

  const char* name() const override { return "sdl"; }
  int maxVoices() const override { return bridge_.maxVoices(); }
  void Start(uint32_t slot, uint32_t serial, std::shared_ptr<const AudioClip> clip,
             const VoiceParams& params, double position) override {
    bridge_.Start(slot, serial, std::move(clip), params, position);
  }
  void Update(uint32_t slot, const VoiceParams& params) override { bridge_.Update(slot, params); }
  void Seek(uint32_t slot, double position) override { bridge_.Seek(slot, position); }
  void Stop(uint32_t slot) override { bridge_.Stop(slot); }
  void Listener(float volume, bool paused) override { bridge_.Listener(volume, paused); }
  void Sync(double unscaled_delta) override;
  Report Read(uint32_t slot) const override { return bridge_.Read(slot); }
  bool lost() const override { return lost_; }
  void DeviceRemoved(uint32_t device_id) override {
    if (device_id == device_) lost_ = true;
  }

 private:
  explicit SdlAudioBackend(int max_voices);
  static void Callback(void* self, uint8_t* stream, int bytes);

  MixerBridge bridge_;
  uint32_t device_ = 0;
  bool lost_ = false;
};

}  // namespace platform
