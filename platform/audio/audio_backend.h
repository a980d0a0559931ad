// The output side of the audio system, behind one interface.
//
// The audio system (main thread) owns the voice slots: it starts a voice in
// a free slot with a fresh serial, changes, seeks and stops it, and reads
// back once per frame, after `Sync`, where each playing voice is. Serials let
// it ignore a report about an earlier sound of a reused slot.
//
// Back ends: NullAudioBackend (headless, deterministic, advances with frame
// time) and SdlAudioBackend (a real device, mixing on the audio thread).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/mixer.h"

namespace platform {

class AudioClip;

class IAudioBackend {
 public:
  struct Report {
    uint32_t serial = 0;  // the Start it is about; another serial: not yet known
    double position = 0;  // source frames
    bool ended = false;   // a non-looping voice played to its end (position 0)
  };

  virtual ~IAudioBackend() = default;

  virtual const char* name() const = 0;
  // An output device: sound is heard (the null back end only keeps time).
  virtual bool isDevice() const { return true; }
  // Most voices playing at once; slots are below it.
  virtual int maxVoices() const = 0;

  // The back end keeps `clip` alive for as long as the voice may read it.
  virtual void Start(uint32_t slot, uint32_t serial, std::shared_ptr<const AudioClip> clip,
                     const VoiceParams& params, double position) = 0;
  virtual void Update(uint32_t slot, const VoiceParams& params) = 0;
  virtual void Seek(uint32_t slot, double position) = 0;
  virtual void Stop(uint32_t slot) = 0;
  virtual void Listener(float volume, bool paused) = 0;

  // Once per frame with the frame's unscaled delta, before reading reports.
  virtual void Sync(double unscaled_delta) = 0;
  virtual Report Read(uint32_t slot) const = 0;
  // The output went away at run time (a device unplugged); the system then
  // moves to the null back end.
  virtual bool lost() const { return false; }
  // The system heard that an output device went away; a back end on that
  // device reads as lost from then on.
  virtual void DeviceRemoved(uint32_t /*device_id*/) {}
};

}  // namespace platform
