// Audio clips: immutable sound, shared by every source that plays it.
//
// A clip's layout is fixed when it is made: `samples()` counts frames (one
// value per channel each, as `timeSamples` positions do), with its channels
// and frequency, so `length()` is known before any sample is decoded (the
// scripts wait for a line's length before it plays). Samples, interleaved by
// channel, come in one of two forms:
//  - float, in memory from the start (`Create`, `Decode`): generated sounds
//    and tools that inspect a file's samples; `data()` holds them.
//  - 16-bit, read from the file when first needed (`Open`, which the
//    Resources loader uses): making the clip reads only the file's header;
//    `Acquire()` decodes the samples. Decoded samples are freed when nothing
//    holds them any more (no voice plays them), except a short clip's (up to
//    kKeptBytes), which stay once decoded: effects played again and again are
//    decoded once, and those few bytes are all that stays.
// Converting to 16-bit rounds and clips out-of-range values to full scale.
//
// Threads: a clip and its decoded samples never change once made, so the
// audio thread reads them without synchronisation while the main thread
// holds them (shared_ptrs) for as long as a voice may read them. Acquire and
// decoded() are main-thread only.
//
// Files: WAV and Ogg Vorbis through libsndfile; an Ogg Vorbis file's layout
// is read from its first and last pages without setting up the decoder.
// `RegisterLoader()` installs
// Open with Resources (.wav preferred over .ogg for the same path); the audio
// system does it at construction. A file whose header cannot be read makes
// the loader throw with the reason; Resources reports it once with its path
// and remembers the failure. A file whose header reads but whose samples do
// not decode is reported once (an error with its path) and plays as silence
// of its length; a stream that ends early plays what it had, then silence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
 public:
  using Pcm16 = std::vector<int16_t>;
  // Decoded samples a short clip keeps once it was played.
  static constexpr size_t kKeptBytes = 64 * 1024;

  // A generated clip; `data` holds samples * channels values (missing values
  // are silence, extra ones dropped). Channels and frequency are at least 1.
  static std::shared_ptr<const AudioClip> Create(std::string name, int samples, int channels,
                                                 int frequency, std::vector<float> data);
  // Decodes a WAV or Ogg Vorbis file to float now; the name is the file name
  // without its extension. Throws std::runtime_error (with the reason) when
  // the file cannot be decoded.
  static std::shared_ptr<const AudioClip> Decode(const std::string& file);
  // Reads the header of a WAV or Ogg Vorbis file; samples are decoded to
  // 16-bit by Acquire. Throws std::runtime_error (with the reason) when the
  // header cannot be read.
  static std::shared_ptr<const AudioClip> Open(const std::string& file);
  // Installs Open as the Resources loader of AudioClip for .wav and .ogg.
  static void RegisterLoader();

  const std::string& name() const { return name_; }
  int samples() const { return samples_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Seconds at pitch 1.
  float length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }
  // Float samples of a clip made by Create or Decode; empty for an opened one.
  const std::vector<float>& data() const { return data_; }

  // The 16-bit samples of an opened clip (samples() * channels() values),
  // decoded now unless someone still holds them; the same samples to every
  // caller while any holds them. Null for a clip with float data, and for
  // one whose file did not decode (reported once, not tried again).
  std::shared_ptr<const Pcm16> Acquire() const;
  // Whether an opened clip's samples are in memory now.
  bool decoded() const { return !pcm_.expired(); }

 private:
  AudioClip() = default;

  std::string name_;
  int samples_ = 0;
  int channels_ = 1;
  int frequency_ = 44100;
  std::vector<float> data_;
  // Opened clips: where the samples come from and, once decoded, where they
  // are. Main thread only.
  std::string file_;
  bool paged_ = false;  // the layout came from the Ogg pages
  mutable std::weak_ptr<const Pcm16> pcm_;
  mutable std::shared_ptr<const Pcm16> kept_;  // a short clip's, for good
  mutable bool failed_ = false;
};

}  // namespace platform
