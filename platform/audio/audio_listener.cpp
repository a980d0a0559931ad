/*
 * Stores the static master volume and pause, then notifies the current audio system; with none
 * alive, the value is just kept.
 */
#include "platform/audio/audio_listener.h"

#include <algorithm>

#include "platform/audio/audio_system.h"

namespace platform {

void AudioListener::volume(float v) {
  volume_ = v >= 0 ? std::min(v, 1.0f) : 0.0f;  // NaN reads as 0
  if (AudioSystem* system = AudioSystem::Current()) system->ListenerChanged();
}

void AudioListener::pause(bool paused) {
  pause_ = paused;
  if (AudioSystem* system = AudioSystem::Current()) system->ListenerChanged();
}

}  // namespace platform
