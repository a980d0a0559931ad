/*
 * Keeps voices going without any output by passing commands to a Mixer under the same slot number,
 * while clips_ holds a share of each playing clip because the mixer is given only a raw pointer.
 */
#include "platform/audio/null_audio_backend.h"

#include "platform/audio/audio_clip.h"

namespace platform {

// The output rate only matters for rendering, which never happens here.
NullAudioBackend::NullAudioBackend(int max_voices)
    : mixer_(48000, 2, max_voices), clips_(static_cast<size_t>(mixer_.maxVoices())) {}

void NullAudioBackend::Start(uint32_t slot, uint32_t serial, std::shared_ptr<const AudioClip> clip,
                             const VoiceParams& params, double position) {
  if (slot >= clips_.size()) return;
  mixer_.Start(slot, serial, clip.get(), params, position);
  // The old clip is let go only after the mixer has taken the new one.
  clips_[slot] = std::move(clip);
}

void NullAudioBackend::Stop(uint32_t slot) {
  if (slot >= clips_.size()) return;
  mixer_.Stop(slot);
  clips_[slot].reset();
}

IAudioBackend::Report NullAudioBackend::Read(uint32_t slot) const {
  if (slot >= clips_.size()) return {};
  const Mixer::VoiceState& s = mixer_.State(slot);
  return {s.serial, s.position, s.ended};
}

}  // namespace platform
