// The mixing core: a fixed table of voices rendered into an interleaved
// float buffer, or advanced in time without rendering (the null back end).
//
// Pure and single-threaded: whoever owns a Mixer calls it from one thread
// (the SDL back end from its audio callback, after applying the commands the
// main thread queued). No call allocates or locks; voices live in a table
// sized at construction, and the active ones in a dense index list.
//
// Per voice: linear-interpolation resampling from the clip's rate to the
// output rate times |pitch|, volume (clamped 0..1) and mute, its own pause,
// the listener's pause unless the voice ignores it, loop (the seam
// interpolates from the last frame to the first), and channel mapping (mono
// to both sides, stereo as is, more channels: even ones left, odd ones
// right; a mono output averages). The listener's master volume scales all.
// Muted voices and voices at volume 0 still advance; paused ones do not.
//
// The sum goes through a limiter: a frame louder than kLimiterCeiling turns
// the gain down at once to meet it, and the gain comes back up over about
// kLimiterRelease seconds, so voices and effects together never clip while
// anything under the ceiling passes untouched.
//
// Samples: a clip's float data, or the 16-bit samples of an opened clip
// given to Start (AudioClip::Acquire); a voice with neither (a clip whose
// file did not decode, or a null back end that only keeps time) plays
// silence for the clip's length.
//
// End of a non-looping voice: when its position reaches the clip's frame
// count, measured in source frames, so a clip ends exactly after its length
// divided by |pitch| of (unpaused) time.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class AudioClip;

struct VoiceParams {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool paused = false;
  bool ignore_listener_pause = false;
};

class Mixer {
 public:
  static constexpr float kLimiterCeiling = 0.98f;  // about -0.2 dBFS
  static constexpr double kLimiterRelease = 0.05;  // seconds to recover by 1/e
  struct VoiceState {
    uint32_t serial = 0;  // of the Start that made the voice
    double position = 0;  // source frames
    bool active = false;  // started and neither stopped nor ended
    bool ended = false;   // a non-looping voice that played to its end
  };

  Mixer(int output_rate, int output_channels, int max_voices);

  int outputRate() const { return rate_; }
  int outputChannels() const { return channels_; }
  int maxVoices() const { return static_cast<int>(voices_.size()); }
  int activeVoices() const { return static_cast<int>(active_.size()); }

  // `slot` is below maxVoices() (others are ignored). Start replaces whatever
  // the slot played. The clip, and `pcm` (its 16-bit samples, for a clip
  // without float data), must stay alive while the voice may read them.
  void Start(uint32_t slot, uint32_t serial, const AudioClip* clip, const VoiceParams& params,
             double position, const int16_t* pcm = nullptr);
  void Update(uint32_t slot, const VoiceParams& params);
  void Seek(uint32_t slot, double position);
  void Stop(uint32_t slot);
  void Listener(float volume, bool paused);

  // Overwrites `frames` output frames (frames * outputChannels() floats),
  // limited to the ceiling.
  void Mix(float* out, int frames);
  // Moves every running voice by `seconds` of time, without output.
  void Advance(double seconds);

  const VoiceState& State(uint32_t slot) const { return voices_[slot].state; }
  // Slots of the running voices, in no particular order.
  const std::vector<uint32_t>& activeSlots() const { return active_; }

 private:
  struct Voice {
    const float* data = nullptr;   // float samples, or
    const int16_t* pcm = nullptr;  // 16-bit ones; neither: silence
    uint32_t frames = 0;
    uint32_t channels = 1;
    double rate = 1;  // clip frequency
    VoiceParams params;
    VoiceState state;
    int32_t active_index = -1;
  };

  bool Frozen(const Voice& v) const {
    return v.params.paused || (listener_paused_ && !v.params.ignore_listener_pause);
  }
  // Moves by `delta` source frames without rendering; false when the voice ended.
  static bool Move(Voice& v, double delta);
  void Deactivate(Voice& v, bool ended);
  template <class Sample, int SourceChannels>
  bool MixStereo(Voice& v, const Sample* d, float* out, int frames, double step, float gain);
  template <class Sample>
  bool MixGeneric(Voice& v, const Sample* d, float* out, int frames, double step, float gain);
  template <class Sample>
  bool MixVoice(Voice& v, const Sample* d, float* out, int frames, double step, float gain);
  void Limit(float* out, int frames);

  int rate_;
  int channels_;
  float master_ = 1;
  bool listener_paused_ = false;
  float limiter_gain_ = 1;
  float limiter_release_;  // per frame: the share of the gain's distance to 1 kept
  std::vector<Voice> voices_;
  std::vector<uint32_t> active_;  // reserved to maxVoices(): never grows while mixing
};

}  // namespace platform
