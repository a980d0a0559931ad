/*
 * Mixes a table of voices into a float buffer, or only moves them through time. Start, Update,
 * Seek and Stop edit a voice by slot, while Mix and Advance walk active_, the list of slots in
 * use. Each active voice stores its index in that list, and Deactivate keeps both sides in step.
 * Move and the mixing loops share one rule for reaching the end or wrapping around, and return
 * false when a voice is over, which makes the caller deactivate it. Mix adds the voices up and
 * then passes the sum through Limit.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/audio_clip.h"

namespace platform {

namespace {

// A position this close below the end counts as the end: frame deltas are
// floats, and a clip must not spill one frame late because 30 * (1/60) fell
// a hair short of 0.5.
constexpr double kEndTolerance = 1e-3;

float Clamp01(float v) {
  return v < 0 ? 0 : (v > 1 ? 1 : v);
}

inline float Value(float s) {
  return s;
}
// Scales 16-bit samples to the float range: -32768 becomes -1.0 and 16384 becomes 0.5.
inline float Value(int16_t s) {
  return static_cast<float>(s) * (1.0f / 32768.0f);
}

}  // namespace

// Arguments are forced into a usable range first, so the division by the rate holds even for 0. At
// 48000 Hz the release factor is exp(-1/2400), about 0.99958 per frame, which brings the gain's
// distance to 1 down to 1/e after 2400 frames, or 0.05 s.
Mixer::Mixer(int output_rate, int output_channels, int max_voices)
    : rate_(std::max(output_rate, 1)),
      channels_(std::clamp(output_channels, 1, 2)),
      limiter_release_(static_cast<float>(std::exp(-1.0 / (kLimiterRelease * rate_)))),
      voices_(static_cast<size_t>(std::max(max_voices, 1))) {
  active_.reserve(voices_.size());
}

void Mixer::Start(uint32_t slot, uint32_t serial, const AudioClip* clip, const VoiceParams& params,
                  double position, const int16_t* pcm) {
  if (slot >= voices_.size()) return;
  Voice& v = voices_[slot];
  v.params = params;
  v.state.serial = serial;
  v.state.ended = false;
  if (!clip || clip->samples() == 0) {
    // Nothing to play: it is over at once, as an empty clip would be.
    v.data = nullptr;
    v.pcm = nullptr;
    // A frame count of 0 also turns a later Seek on this slot into a no-op.
    v.frames = 0;
    v.state.position = 0;
    if (v.active_index >= 0) Deactivate(v, true);
    // Set again here because Deactivate ran only if the slot was active.
    v.state.ended = true;
    return;
  }
  v.data = clip->data().empty() ? nullptr : clip->data().data();
  // Float data wins over pcm. With neither, the voice still runs for its frame count, silently.
  v.pcm = v.data ? nullptr : pcm;
  v.frames = static_cast<uint32_t>(clip->samples());
  v.channels = static_cast<uint32_t>(clip->channels());
  v.rate = clip->frequency();
  v.state.position = std::clamp(position, 0.0, static_cast<double>(v.frames) - 1e-9);
  // A slot that is already active keeps its entry; a second one would mix the voice twice.
  if (v.active_index < 0) {
    v.active_index = static_cast<int32_t>(active_.size());
    active_.push_back(slot);  // within the reserve: no allocation
  }
  v.state.active = true;
}

void Mixer::Update(uint32_t slot, const VoiceParams& params) {
  if (slot < voices_.size()) voices_[slot].params = params;
}

void Mixer::Seek(uint32_t slot, double position) {
  if (slot >= voices_.size()) return;
  Voice& v = voices_[slot];
  // With no frames the upper bound below would be negative, and std::clamp requires the lower
  // bound not to exceed the upper.
  if (v.frames == 0) return;
  v.state.position = std::clamp(position, 0.0, static_cast<double>(v.frames) - 1e-9);
}

// A voice that had already ended keeps its ended flag until the next Start; one stopped while
// active does not get it.
void Mixer::Stop(uint32_t slot) {
  if (slot >= voices_.size()) return;
  Voice& v = voices_[slot];
  if (v.active_index >= 0) Deactivate(v, false);
  v.state.position = 0;
}

void Mixer::Listener(float volume, bool paused) {
  master_ = Clamp01(volume);
  listener_paused_ = paused;
}

// Removes by swap, without allocation: dropping slot 4 from {4, 7, 2} leaves {2, 7}. If v is the
// last entry, its index is first rewritten and then set to -1, so that order matters.
void Mixer::Deactivate(Voice& v, bool ended) {
  const auto index = static_cast<size_t>(v.active_index);
  const uint32_t last = active_.back();
  active_[index] = last;
  voices_[last].active_index = static_cast<int32_t>(index);
  active_.pop_back();
  v.active_index = -1;
  v.state.active = false;
  v.state.ended = ended;
  if (ended) v.state.position = 0;
}

// On false the position is left alone, as Deactivate resets it.
bool Mixer::Move(Voice& v, double delta) {
  const double n = v.frames;
  double pos = v.state.position + delta;
  if (pos >= n - kEndTolerance) {
    if (!v.params.loop) return false;
    // A step may span several loops: position 250 in a 100-frame clip wraps to 50. A remainder
    // within the tolerance of the end, such as 99.9995, becomes 0, as it already counts as the
    // end.
    pos = std::fmod(pos, n);
    if (pos >= n - kEndTolerance) pos = 0;
  }
  v.state.position = pos;
  return true;
}

void Mixer::Advance(double seconds) {
  if (seconds <= 0) return;
  for (size_t k = 0; k < active_.size();) {
    Voice& v = voices_[active_[k]];
    // Pitch counts by magnitude, so a negative one plays forwards. Half a second at pitch 2 and
    // 44100 Hz moves 44100 source frames.
    if (Frozen(v) || Move(v, seconds * std::fabs(v.params.pitch) * v.rate)) {
      ++k;
    } else {
      Deactivate(v, true);  // the last active voice moved into k
    }
  }
}

// Stereo output from a mono or stereo source: the common case, kept tight.
template <class Sample, int SourceChannels>
bool Mixer::MixStereo(Voice& v, const Sample* d, float* out, int frames, double step, float gain) {
  const uint32_t n = v.frames;
  const bool loop = v.params.loop;
  const double end = n - kEndTolerance;
  double pos = v.state.position;
  for (int f = 0; f < frames; ++f) {
    const auto i = static_cast<uint32_t>(pos);
    const float t = static_cast<float>(pos - i);
    uint32_t j = i + 1;
    // The last frame has no successor. At position 99.5 of 100 frames, a loop blends frames 99 and
    // 0 equally; otherwise frame 99 is held.
    if (j >= n) j = loop ? 0 : i;
    if constexpr (SourceChannels == 1) {
      const float a = Value(d[i]);
      const float s = (a + (Value(d[j]) - a) * t) * gain;
      out[2 * f] += s;
      out[2 * f + 1] += s;
    } else {
      const float a0 = Value(d[2 * i]);
      const float a1 = Value(d[2 * i + 1]);
      out[2 * f] += (a0 + (Value(d[2 * j]) - a0) * t) * gain;
      out[2 * f + 1] += (a1 + (Value(d[2 * j + 1]) - a1) * t) * gain;
    }
    pos += step;
    // Checked after the output frame is written, so the final frame is heard. On an end, the rest
    // of the buffer keeps what other voices added.
    if (pos >= end) {
      if (!loop) return false;
      pos = std::fmod(pos, static_cast<double>(n));
      if (pos >= end) pos = 0;
    }
  }
  v.state.position = pos;
  return true;
}

template <class Sample>
bool Mixer::MixGeneric(Voice& v, const Sample* d, float* out, int frames, double step, float gain) {
  const uint32_t n = v.frames;
  const uint32_t ch = v.channels;
  const bool loop = v.params.loop;
  const double end = n - kEndTolerance;
  // Each side is averaged over the channels it receives: with 5 channels, 0, 2 and 4 go left at
  // 1/3 each, and 1 and 3 go right at 1/2 each.
  const float left_share = ch == 1 ? 1.0f : 1.0f / static_cast<float>((ch + 1) / 2);
  const float right_share = ch == 1 ? 1.0f : 1.0f / static_cast<float>(ch / 2);
  double pos = v.state.position;
  for (int f = 0; f < frames; ++f) {
    const auto i = static_cast<uint32_t>(pos);
    const float t = static_cast<float>(pos - i);
    uint32_t j = i + 1;
    if (j >= n) j = loop ? 0 : i;
    float left = 0;
    float right = 0;
    for (uint32_t c = 0; c < ch; ++c) {
      const float a = Value(d[i * ch + c]);
      const float s = a + (Value(d[j * ch + c]) - a) * t;
      if (ch == 1) {
        left = right = s;
      } else if (c % 2 == 0) {
        left += s;
      } else {
        right += s;
      }
    }
    left *= left_share * gain;
    right *= right_share * gain;
    if (channels_ == 1) {
      // Mono output takes the mean of both sides: 0.8 and 0.4 give 0.6.
      out[f] += 0.5f * (left + right);
    } else {
      out[2 * f] += left;
      out[2 * f + 1] += right;
    }
    pos += step;
    if (pos >= end) {
      if (!loop) return false;
      pos = std::fmod(pos, static_cast<double>(n));
      if (pos >= end) pos = 0;
    }
  }
  v.state.position = pos;
  return true;
}

// Stereo output of mono and stereo clips gets a loop with the channel count fixed at compile time;
// mono output and clips with more channels take the general one.
template <class Sample>
bool Mixer::MixVoice(Voice& v, const Sample* d, float* out, int frames, double step, float gain) {
  if (channels_ == 2 && v.channels == 1) return MixStereo<Sample, 1>(v, d, out, frames, step, gain);
  if (channels_ == 2 && v.channels == 2) return MixStereo<Sample, 2>(v, d, out, frames, step, gain);
  return MixGeneric(v, d, out, frames, step, gain);
}

void Mixer::Mix(float* out, int frames) {
  if (frames <= 0) return;
  const size_t count = static_cast<size_t>(frames) * static_cast<size_t>(channels_);
  // Voices add to the buffer, so it has to start at zero.
  std::memset(out, 0, count * sizeof(float));
  for (size_t k = 0; k < active_.size();) {
    Voice& v = voices_[active_[k]];
    if (Frozen(v)) {
      ++k;
      continue;
    }
    // Source frames per output frame: pitch 1.5 with a 44100 Hz clip on a 48000 Hz output gives
    // 1.378125.
    const double step = std::fabs(v.params.pitch) * v.rate / rate_;
    const float gain = v.params.mute ? 0.0f : Clamp01(v.params.volume) * master_;
    bool running;
    // Nothing audible to add, so the voice jumps over the whole block in one step and still ends
    // or loops.
    if (gain == 0.0f || (!v.data && !v.pcm)) {
      running = Move(v, step * frames);
    } else if (v.data) {
      running = MixVoice(v, v.data, out, frames, step, gain);
    } else {
      running = MixVoice(v, v.pcm, out, frames, step, gain);
    }
    if (running) {
      ++k;
    } else {
      // k stays put, because the last active voice has moved into this place.
      Deactivate(v, true);
    }
  }
  Limit(out, frames);
}

// One gain serves both channels, which keeps the stereo balance. It lives on between calls, so a
// recovery can span several blocks.
void Mixer::Limit(float* out, int frames) {
  const int channels = channels_;
  for (int f = 0; f < frames; ++f) {
    float* frame = out + static_cast<ptrdiff_t>(f) * channels;
    float peak = std::fabs(frame[0]);
    if (channels == 2) peak = std::max(peak, std::fabs(frame[1]));
    if (limiter_gain_ == 1 && peak <= kLimiterCeiling) continue;
    // A peak of 1.96 sets the gain to 0.5 at once, putting the frame right at 0.98. The negated
    // comparison also lets a NaN peak in.
    if (!(peak * limiter_gain_ <= kLimiterCeiling)) limiter_gain_ = kLimiterCeiling / peak;
    // A non-finite sample (peak NaN or infinite) leaves a gain of 0 or NaN:
    // the frame is silenced and the gain starts over.
    if (!(limiter_gain_ > 0)) {
      limiter_gain_ = 0;
      for (int c = 0; c < channels; ++c) frame[c] = 0;
    } else {
      for (int c = 0; c < channels; ++c) frame[c] *= limiter_gain_;
    }
    limiter_gain_ = 1 - (1 - limiter_gain_) * limiter_release_;
    // The recovery only approaches 1, so it is snapped there; the untouched path above requires
    // exactly 1.
    if (limiter_gain_ > 1 - 1e-6f) limiter_gain_ = 1;
  }
}

}  // namespace platform
