/*
 * Gives playing sources a voice slot in the current output back end, forwards their changes there,
 * and copies positions and endings back in Sync. by_slot_, free_ and playing_ describe the same
 * voices from three sides, so StartVoice and ReleaseVoice change them together with the slot and
 * index kept in the source. Serials tie a report to the Start it belongs to. The back end can be
 * swapped while sources play: a lost device gives way to the null one, and TryReopen later puts a
 * device back, both through backend().
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <string>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/audio/sdl_audio_backend.h"
#include "platform/log/log.h"
#include "platform/loop/time.h"

namespace platform {

AudioSystem::AudioSystem(bool output_device)
    : AudioSystem(output_device
                      ? DeviceOpener([](std::string* why) -> std::unique_ptr<IAudioBackend> {
                          return SdlAudioBackend::Open(why, kMaxVoices);
                        })
                      : DeviceOpener()) {}

AudioSystem::AudioSystem(DeviceOpener opener) : opener_(std::move(opener)) {
  if (current_) {
    Log::Error("AudioSystem: a second system was created while one is live");
    std::abort();
  }
  current_ = this;
  AudioClip::RegisterLoader();
  // The listener's state is static and outlives a system, so a new one must put it back to the
  // defaults before ListenerChanged sends it on.
  AudioListener::volume_ = 1;
  AudioListener::pause_ = false;
  if (opener_) {
    std::string why;
    backend_ = opener_(&why);
    if (!backend_) {
      Log::Warning("Audio: " + (why.empty() ? std::string("no audio device") : why) +
                   "; playing without sound");
    }
  }
  if (!backend_) backend_ = std::make_unique<NullAudioBackend>(kMaxVoices);
  const int slots = backend_->maxVoices();
  by_slot_.assign(static_cast<size_t>(slots), nullptr);
  free_.reserve(static_cast<size_t>(slots));
  // Pushed from the highest down, so that the first pop_back hands out slot 0.
  for (int i = slots - 1; i >= 0; --i) free_.push_back(static_cast<uint32_t>(i));
  playing_.reserve(static_cast<size_t>(slots));
  ListenerChanged();
  // With no current engine there is no handler, and Sync runs only when someone calls it.
  if ((engine_ = Engine::Current())) {
    handler_ = engine_->AddHandler(FramePhase::Render, [this] { Sync(Time::unscaledDeltaTime()); });
  }
}

// Only sets a flag; the opener runs in a later Sync. A flag set while a device is open is dropped
// by InstallNull if that device is lost.
void AudioSystem::DeviceAdded() {
  if (current_) current_->device_added_ = true;
}

void AudioSystem::DeviceRemoved(uint32_t device_id) {
  if (current_) current_->backend_->DeviceRemoved(device_id);
}

AudioSystem::~AudioSystem() {
  // The stored pointer is compared with the live engine before use, since the engine may have gone
  // first.
  if (engine_ && Engine::Current() == engine_) engine_->RemoveHandler(handler_);
  for (AudioSource* source : playing_) {
    source->slot_ = -1;
    source->playing_index_ = -1;
    source->playing_ = false;
    source->params_.paused = false;
  }
  playing_.clear();
  backend_.reset();  // an SDL device stops here, before the sources it read go
  current_ = nullptr;
}

AudioSystem& AudioSystem::Get() {
  assert(current_ && "no audio system is live");
  return *current_;
}

// Restarts the voices in the new back end under their old serials, from the position the last Sync
// read, so reports keep matching without a new StartVoice and the observer is not called.
void AudioSystem::backend(std::unique_ptr<IAudioBackend> next) {
  if (!next) next = std::make_unique<NullAudioBackend>(kMaxVoices);
  // Slots stay valid only within the smaller table: sources beyond it stop.
  const auto slots = static_cast<uint32_t>(next->maxVoices());
  backend_ = std::move(next);
  backend_->Listener(AudioListener::volume_, AudioListener::pause_);
  // Backwards, because ReleaseVoice fills the gap with the last entry, which this loop has already
  // handled.
  for (size_t i = playing_.size(); i-- > 0;) {
    AudioSource& s = *playing_[i];
    if (static_cast<uint32_t>(s.slot_) >= slots) {
      ReleaseVoice(s);
      s.playing_ = false;
      s.params_.paused = false;
      continue;
    }
    backend_->Start(static_cast<uint32_t>(s.slot_), s.serial_, s.clip_, s.params_, s.position_);
  }
  // The table never shrinks, but free_ is rebuilt from the new back end's slots alone. With 4
  // slots and slot 1 taken, free_ becomes 3, 2, 0 and the next source gets slot 0.
  by_slot_.resize(std::max(by_slot_.size(), static_cast<size_t>(slots)), nullptr);
  free_.clear();
  for (uint32_t i = slots; i-- > 0;) {
    if (!by_slot_[i]) free_.push_back(i);
  }
}

void AudioSystem::ListenerChanged() {
  backend_->Listener(AudioListener::volume_, AudioListener::pause_);
}

// A source that already has a slot keeps it and restarts there; only the serial is new, so Sync
// ignores reports about the earlier run. Returns false, with the source unchanged, when all slots
// are taken.
bool AudioSystem::StartVoice(AudioSource& source) {
  if (source.slot_ < 0) {
    if (free_.empty()) {
      if (!warned_full_) {
        Log::Warning("Audio: more than " + std::to_string(by_slot_.size()) +
                     " sounds at once; further sounds do not play");
        warned_full_ = true;
      }
      return false;
    }
    source.slot_ = static_cast<int32_t>(free_.back());
    free_.pop_back();
    by_slot_[static_cast<size_t>(source.slot_)] = &source;
    source.playing_index_ = static_cast<int32_t>(playing_.size());
    playing_.push_back(&source);
  }
  source.serial_ = next_serial_++;
  if (next_serial_ == 0) next_serial_ = 1;  // 0 means "no report yet"
  backend_->Start(static_cast<uint32_t>(source.slot_), source.serial_, source.clip_, source.params_,
                  source.position_);
  if (voice_started_) voice_started_(source);
  return true;
}

// Without a slot there is nothing to send: StartVoice passes the whole params and position when
// the source gets one.
void AudioSystem::UpdateVoice(AudioSource& source) {
  if (source.slot_ >= 0) backend_->Update(static_cast<uint32_t>(source.slot_), source.params_);
}

void AudioSystem::SeekVoice(AudioSource& source) {
  if (source.slot_ >= 0) backend_->Seek(static_cast<uint32_t>(source.slot_), source.position_);
}

void AudioSystem::ReleaseVoice(AudioSource& source) {
  if (source.slot_ < 0) return;
  const auto slot = static_cast<uint32_t>(source.slot_);
  backend_->Stop(slot);
  by_slot_[slot] = nullptr;
  free_.push_back(slot);
  // Removes by swap: releasing A from A, B, C leaves C, B. When the source is itself the last
  // entry, the index written here is its own, so the reset to -1 has to come afterwards.
  const auto index = static_cast<size_t>(source.playing_index_);
  AudioSource* last = playing_.back();
  playing_[index] = last;
  last->playing_index_ = static_cast<int32_t>(index);
  playing_.pop_back();
  source.slot_ = -1;
  source.playing_index_ = -1;
}

void AudioSystem::InstallNull() {
  backend(std::make_unique<NullAudioBackend>(kMaxVoices));
  // Clearing both makes the first retry wait a full kRetrySeconds after the loss, unless a device
  // is added in the meantime.
  device_added_ = false;
  since_try_ = 0;
}

void AudioSystem::TryReopen(double unscaled_delta) {
  since_try_ += unscaled_delta;
  // The small slack keeps rounding in the summed frame deltas from delaying a retry by a frame.
  if (!device_added_ && since_try_ + 1e-9 < kRetrySeconds) return;
  // Reset before the opener runs, so a failed try also waits a whole period.
  since_try_ = 0;
  device_added_ = false;
  std::string why;
  std::unique_ptr<IAudioBackend> device = opener_(&why);
  if (!device) return;
  const std::string name = device->name();
  backend(std::move(device));
  Log::Warning("Audio: the " + name + " output is back");
}

void AudioSystem::Sync(double unscaled_delta) {
  if (backend_->lost()) {
    Log::Warning(std::string("Audio: the ") + backend_->name() +
                 " output was lost; playing without sound");
    InstallNull();
  } else if (!deviceOpen() && opener_) {
    TryReopen(unscaled_delta);
  }
  // Must come before the reads below, so that they see the positions after this frame's step.
  backend_->Sync(unscaled_delta);
  // Backwards: an ended source leaves the list by a swap with the last one.
  for (size_t i = playing_.size(); i-- > 0;) {
    AudioSource& s = *playing_[i];
    const IAudioBackend::Report r = backend_->Read(static_cast<uint32_t>(s.slot_));
    if (r.serial != s.serial_) continue;  // the back end has not seen this Start yet
    if (r.ended) {
      ReleaseVoice(s);
      s.playing_ = false;
      s.params_.paused = false;
      s.position_ = 0;
    } else {
      s.position_ = r.position;
    }
  }
}

}  // namespace platform
