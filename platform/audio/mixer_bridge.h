// Carries voice commands from the main thread to a Mixer running on another
// thread (the audio callback), and voice positions back, without locks and
// without allocation on the mixing side.
//
// Main thread -> mixing thread: a single-producer/single-consumer queue of
// commands, applied in order at the start of each Render. When the queue is
// full the main thread keeps the rest in order in `pending_` and sends them
// at the next call (main-thread allocation only).
//
// Mixing thread -> main thread: one atomic word per slot (serial, ended flag,
// whole frames of position), stored after each Render for the voices that
// ran in it. A word is a complete report by itself, so no report is torn and
// none is queued up when the main thread reads late.
//
// Clip lifetime: the mixing thread holds raw pointers to clip data. The main
// thread keeps each clip, and the 16-bit samples it acquired for it (decoded
// here, on the main thread, when an opened clip first plays), referenced
// until the command that replaced or stopped its voice is known to be
// applied (`applied_`), and only then lets them go, so samples are never
// freed under the audio thread. Samples reach the mixing thread only in a
// command, after they were complete.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/mixer.h"
#include "platform/audio/spsc_queue.h"

namespace platform {

class MixerBridge {
 public:
  MixerBridge(int output_rate, int output_channels, int max_voices);

  int maxVoices() const { return max_voices_; }
  int outputChannels() const { return mixer_.outputChannels(); }

  // Main thread.
  void Start(uint32_t slot, uint32_t serial, std::shared_ptr<const AudioClip> clip,
             const VoiceParams& params, double position);
  void Update(uint32_t slot, const VoiceParams& params);
  void Seek(uint32_t slot, double position);
  void Stop(uint32_t slot);
  void Listener(float volume, bool paused);
  // Sends what waited for room and lets go of clips no longer read.
  void Flush();
  IAudioBackend::Report Read(uint32_t slot) const;
  // Clips still held for the mixing thread (tests check they are released).
  size_t heldClips() const;

  // Mixing thread: applies the queued commands, renders, publishes positions.
  void Render(float* out, int frames);

 private:
  enum class Kind : uint8_t { Start, Update, Seek, Stop, Listener };
  struct Command {
    Kind kind = Kind::Update;
    uint32_t slot = 0;
    uint32_t serial = 0;
    const AudioClip* clip = nullptr;
    const int16_t* pcm = nullptr;
    VoiceParams params;
    double position = 0;
    uint64_t sequence = 0;
  };
  struct Retired {
    uint64_t sequence;  // freed once the mixing thread applied this command
    std::shared_ptr<const AudioClip> clip;
    std::shared_ptr<const std::vector<int16_t>> pcm;
  };

  void Send(Command command);
  void Retire(uint32_t slot, uint64_t sequence);

  // Mixing thread only (after the thread starts).
  Mixer mixer_;
  std::vector<uint32_t> ran_;  // scratch: slots that ran in one Render, reserved
  // Shared.
  SpscQueue<Command, 8192> commands_;
  std::unique_ptr<std::atomic<uint64_t>[]> reports_;
  std::atomic<uint64_t> applied_{0};
  // Main thread only.
  int max_voices_;
  uint64_t sent_ = 0;
  std::vector<Command> pending_;
  std::vector<std::shared_ptr<const AudioClip>> clips_;            // by slot
  std::vector<std::shared_ptr<const std::vector<int16_t>>> pcms_;  // by slot, of opened clips
  std::vector<uint32_t> serials_;                                  // by slot, of the last Start
  std::deque<Retired> retired_;
};

}  // namespace platform
