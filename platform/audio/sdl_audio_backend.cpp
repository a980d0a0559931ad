/*
 * Opens an SDL audio device and feeds it from a MixerBridge. Open builds the backend, hands SDL
 * its address and unpauses the device; from then on SDL's audio thread enters through Callback,
 * while the other side calls Sync to flush queued commands and watch for a stopped device.
 */
#include "platform/audio/sdl_audio_backend.h"

#include <SDL.h>

#include <cstring>

namespace platform {

SdlAudioBackend::SdlAudioBackend(int max_voices) : bridge_(kRate, kChannels, max_voices) {}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* why, int max_voices) {
  auto fail = [why](std::string reason) {
    if (why) *why = std::move(reason);
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return fail(std::string("audio subsystem: ") + SDL_GetError());
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  if (!driver || std::strcmp(driver, "dummy") == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail("no audio output (driver " + std::string(driver ? driver : "none") + ")");
  }
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(max_voices));
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = kChannels;
  want.samples = 1024;
  want.callback = &SdlAudioBackend::Callback;
  // SDL keeps this raw address, so the object must stay alive until the device is closed; moving
  // the unique_ptr does not move it.
  want.userdata = backend.get();
  SDL_AudioSpec have{};
  // No format changes allowed: SDL converts if the hardware differs, so the
  // callback always sees stereo float at kRate.
  backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (backend->device_ == 0) {
    // The error text is copied before the cleanup, whose SDL calls could replace it.
    std::string reason = std::string("no audio device: ") + SDL_GetError();
    // With device_ still 0 the destructor skips its cleanup, so the subsystem is released here by
    // hand.
    backend.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail(reason);
  }
  // SDL opens devices paused; callbacks start here.
  SDL_PauseAudioDevice(backend->device_, 0);
  return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlAudioBackend::Callback(void* self, uint8_t* stream, int bytes) {
  auto* backend = static_cast<SdlAudioBackend*>(self);
  // A frame is two floats, 8 bytes, so 8192 bytes make 1024 frames.
  const int frames = bytes / static_cast<int>(sizeof(float) * kChannels);
  backend->bridge_.Render(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioBackend::Sync(double) {
  bridge_.Flush();
  if (!lost_ && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) lost_ = true;
}

}  // namespace platform
