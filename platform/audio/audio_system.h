// Audio: clips (audio_clip.h), sources (audio_source.h), the listener
// (audio_listener.h), and this system, which owns the output back end and
// the voice slots of the playing sources.
//
// One live instance (`Get()`); the boot creates it after the tween manager.
// Its constructor installs the clip loader with Resources, resets the
// listener, and registers a FramePhase::Render handler: once per frame,
// after every script, routine, tween and late update of the frame ran, the
// back end advances (null: by the frame's unscaled delta) and the positions
// of the playing sources are read back. So a sound started anywhere in
// frame N has moved by frame N's delta when frame N+1 begins, and a
// non-looping clip that ended is seen stopped by everything in frame N+1.
//
// Back ends: with `output_device` false, the null back end (deterministic,
// for headless runs and tests); with true, an SDL2 device, or, when there is
// no device, the null back end and one warning line. A device lost at run
// time moves the playing sources to the null back end, with one warning.
//
// Coming back: while a device is wanted but not open (it failed at start or
// was lost), the null back end keeps time and the system tries the device
// opener again once every kRetrySeconds of unscaled time, and at the next
// frame after a device was added (DeviceAdded, from the window's events:
// rare, so they need no period of their own). A device that opens takes
// over the playing sources where the null back end had them, so music and the
// current line go on from where they are; that is logged once ("Audio: the
// <name> output is back"). Failed retries are silent: one line per loss.
//
// Depends on platform/loop, platform/object, platform/resources, platform/log.
// Main thread only; only the SDL back end talks to another thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/loop/engine.h"

namespace platform {

class AudioSource;

class AudioSystem {
 public:
  static constexpr int kMaxVoices = 1024;
  static constexpr double kRetrySeconds = 2.0;

  // Opens an output device; null, with the reason in `why`, when it cannot.
  using DeviceOpener = std::function<std::unique_ptr<IAudioBackend>(std::string* why)>;

  explicit AudioSystem(bool output_device = false);
  // A device from `opener` (the SDL device for `output_device`); an empty
  // opener: the null back end for good.
  explicit AudioSystem(DeviceOpener opener);
  // Playing sources lose their voices (they read as stopped).
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem& Get();
  static AudioSystem* Current() { return current_; }

  IAudioBackend& backend() const { return *backend_; }
  // Replaces the back end; sources that play carry on in the new one from
  // where they were.
  void backend(std::unique_ptr<IAudioBackend> backend);
  // An output device plays (false: the null back end keeps time silently).
  bool deviceOpen() const { return backend_->isDevice(); }
  // An output device appeared (or went away) somewhere: the next try to
  // reopen comes as soon as the retry period allows. Safe without a system.
  static void DeviceAdded();
  static void DeviceRemoved(uint32_t device_id);
  // Sources with a voice (playing or paused).
  int voices() const { return static_cast<int>(playing_.size()); }

  // One frame of audio: the frame handler calls it with the unscaled delta.
  void Sync(double unscaled_delta);

  // Called with every source whose clip starts (or restarts) playing, after
  // it has its voice: tests and tools keep their record of what played.
  // One observer; an empty function removes it.
  void voiceStarted(std::function<void(const AudioSource&)> observer) {
    voice_started_ = std::move(observer);
  }

 private:
  friend class AudioSource;
  friend class AudioListener;

  void InstallNull();
  void TryReopen(double unscaled_delta);
  bool StartVoice(AudioSource& source);
  void UpdateVoice(AudioSource& source);
  void SeekVoice(AudioSource& source);
  void ReleaseVoice(AudioSource& source);
  void ListenerChanged();

  static inline AudioSystem* current_ = nullptr;
  std::unique_ptr<IAudioBackend> backend_;
  std::vector<AudioSource*> by_slot_;
  std::vector<uint32_t> free_;  // free slots, lowest last
  std::vector<AudioSource*> playing_;
  std::function<void(const AudioSource&)> voice_started_;
  uint32_t next_serial_ = 1;
  bool warned_full_ = false;
  DeviceOpener opener_;
  bool device_added_ = false;
  double since_try_ = 0;  // unscaled seconds since the last open or try
  Engine* engine_ = nullptr;
  Engine::HandlerId handler_ = 0;
};

}  // namespace platform
