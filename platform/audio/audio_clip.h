// Audio clips: immutable decoded sound, shared by every source that plays it.
//
// Samples are 32-bit float PCM, interleaved by channel; `samples()` counts
// frames (one value per channel each), as `timeSamples` positions do. A clip
// never changes after creation, so the audio thread reads its data without
// synchronisation while a shared_ptr on the main thread keeps it alive.
//
// Files: WAV and Ogg Vorbis through libsndfile. `RegisterLoader()` installs
// the decoder with Resources (.wav preferred over .ogg for the same path);
// the audio system does it at construction. A file that cannot be decoded
// makes the loader throw with the reason; Resources reports it once with its
// path and remembers the failure.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
 public:
  // A generated clip; `data` holds samples * channels values (missing values
  // are silence, extra ones dropped). Channels and frequency are at least 1.
  static std::shared_ptr<const AudioClip> Create(std::string name, int samples, int channels,
                                                 int frequency, std::vector<float> data);
  // Decodes a WAV or Ogg Vorbis file; the name is the file name without its
  // extension. Throws std::runtime_error (with the reason) when
  // the file cannot be decoded.
  static std::shared_ptr<const AudioClip> Decode(const std::string& file);
  // Installs Decode as the Resources loader of AudioClip for .wav and .ogg.
  static void RegisterLoader();

  const std::string& name() const { return name_; }
  int samples() const { return samples_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Seconds at pitch 1.
  float length() const { return static_cast<float>(samples_) / static_cast<float>(frequency_); }
  const std::vector<float>& data() const { return data_; }

 private:
  AudioClip() = default;

  std::string name_;
  int samples_ = 0;
  int channels_ = 1;
  int frequency_ = 44100;
  std::vector<float> data_;
};

}  // namespace platform
