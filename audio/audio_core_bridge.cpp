#include "audio/audio_core_bridge.h"

namespace Kelto {

void AudioCoreBridge::ChangeHandleTimeScaleForAudio(bool handle) {
  if (!handle_time_scale_) return;
  try {
    handle_time_scale_(handle);
  } catch (...) {  // NOLINT: the bridge never fails its caller
  }
}

void AudioCoreBridge::Install(std::function<void(bool)> handle_time_scale) {
  handle_time_scale_ = std::move(handle_time_scale);
}

}  // namespace Kelto
