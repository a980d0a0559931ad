#include "platform/audio/audio_clip.h"

#include <sndfile.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "platform/resources/resources.h"

namespace platform {

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, int samples, int channels,
                                                   int frequency, std::vector<float> data) {
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->name_ = std::move(name);
  clip->samples_ = std::max(samples, 0);
  clip->channels_ = std::max(channels, 1);
  clip->frequency_ = std::max(frequency, 1);
  data.resize(static_cast<size_t>(clip->samples_) * static_cast<size_t>(clip->channels_), 0.0f);
  clip->data_ = std::move(data);
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Decode(const std::string& file) {
  SF_INFO info{};
  SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
  if (!sf) {
    throw std::runtime_error(std::string("cannot decode audio: ") + sf_strerror(nullptr));
  }
  // Closed on every path, also when the vector below throws.
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> guard(sf, sf_close);
  if (info.channels < 1 || info.samplerate < 1 || info.frames < 0 ||
      info.frames > std::numeric_limits<int>::max() / info.channels) {
    throw std::runtime_error("cannot decode audio: unsupported layout");
  }
  std::vector<float> data(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
  const sf_count_t read = sf_readf_float(sf, data.data(), info.frames);
  if (read < 0 || (read == 0 && info.frames > 0)) {
    throw std::runtime_error(std::string("cannot decode audio: ") + sf_strerror(sf));
  }
  // A truncated stream keeps what could be read.
  data.resize(static_cast<size_t>(read) * static_cast<size_t>(info.channels));
  return Create(std::filesystem::path(file).stem().string(), static_cast<int>(read), info.channels,
                info.samplerate, std::move(data));
}

void AudioClip::RegisterLoader() {
  Resources::RegisterLoader<AudioClip>({".wav", ".ogg"}, &AudioClip::Decode);
}

}  // namespace platform
