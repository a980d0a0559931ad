#include "platform/audio/audio_clip.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "platform/log/log.h"
#include "platform/resources/resources.h"

namespace platform {

namespace {

using SndFile = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

// Opens `file` for reading, its layout in `info`; closed on every path.
SndFile OpenSound(const std::string& file, SF_INFO& info) {
  info = SF_INFO{};
  SNDFILE* sf = sf_open(file.c_str(), SFM_READ, &info);
  if (!sf) {
    throw std::runtime_error(std::string("cannot decode audio: ") + sf_strerror(nullptr));
  }
  SndFile guard(sf, sf_close);
  if (info.channels < 1 || info.samplerate < 1 || info.frames < 0 ||
      info.frames > std::numeric_limits<int>::max() / info.channels) {
    throw std::runtime_error("cannot decode audio: unsupported layout");
  }
  return guard;
}

uint64_t LittleEndian(const unsigned char* p, int bytes) {
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

// The layout of an Ogg Vorbis file from its first page (channels, rate) and
// its last one (the granule position: the frames), without setting up the
// decoder: libsndfile builds every codebook to open a file, which costs more
// than all the rest of start-up. False for anything but one Vorbis stream
// that ends on a whole end-of-stream page; libsndfile reads those.
bool ReadOggVorbisLayout(const std::string& file, SF_INFO& info) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file.c_str(), "rb"), std::fclose);
  if (!f) return false;
  // Page: "OggS", version, flags, granule (8), serial (4), sequence (4),
  // checksum (4), segment count, segment sizes; then the identification
  // packet: 1, "vorbis", version (4), channels (1), rate (4).
  unsigned char head[27 + 1 + 16];
  if (std::fread(head, 1, sizeof head, f.get()) != sizeof head) return false;
  if (std::memcmp(head, "OggS", 4) != 0 || head[4] != 0 || !(head[5] & 2) || head[26] != 1 ||
      head[27] < 30 || head[28] != 1 || std::memcmp(head + 29, "vorbis", 6) != 0 ||
      LittleEndian(head + 35, 4) != 0) {
    return false;
  }
  const uint64_t serial = LittleEndian(head + 14, 4);
  const int channels = head[39];
  const auto rate = static_cast<int64_t>(LittleEndian(head + 40, 4));
  if (channels < 1 || rate < 1 || rate > std::numeric_limits<int>::max()) return false;

  // The last page is at most 27 + 255 + 255 * 255 bytes long.
  constexpr long kTail = 27 + 255 + 255 * 255;
  if (std::fseek(f.get(), 0, SEEK_END) != 0) return false;
  const long size = std::ftell(f.get());
  const long from = std::max(0L, size - kTail);
  if (size < 0 || std::fseek(f.get(), from, SEEK_SET) != 0) return false;
  std::vector<unsigned char> tail(static_cast<size_t>(size - from));
  if (std::fread(tail.data(), 1, tail.size(), f.get()) != tail.size()) return false;
  const size_t n = tail.size();
  for (size_t i = n >= 27 ? n - 27 : 0; i + 27 <= n; --i) {
    const unsigned char* p = tail.data() + i;
    if (std::memcmp(p, "OggS", 4) == 0 && p[4] == 0 && LittleEndian(p + 14, 4) == serial &&
        i + 27 + p[26] <= n) {
      size_t end = i + 27 + p[26];
      for (int s = 0; s < p[26]; ++s) end += p[27 + s];
      if (end == n) {
        const uint64_t granule = LittleEndian(p + 6, 8);
        if (!(p[5] & 4) ||
            granule > static_cast<uint64_t>(std::numeric_limits<int>::max() / channels)) {
          return false;
        }
        info = SF_INFO{};
        info.frames = static_cast<sf_count_t>(granule);
        info.channels = channels;
        info.samplerate = static_cast<int>(rate);
        return true;
      }
    }
    if (i == 0) break;
  }
  return false;
}

std::string Stem(const std::string& file) {
  return std::filesystem::path(file).stem().string();
}

int16_t ToPcm16(float x) {
  // Out of range clips to full scale (a cast would wrap a loud peak into a
  // click of the other sign); NaN reads as silence.
  if (!(x > -1.0f)) return x < 0 ? std::numeric_limits<int16_t>::min() : 0;
  if (x >= 1.0f) return std::numeric_limits<int16_t>::max();
  const long v = std::lround(x * 32768.0f);
  return static_cast<int16_t>(std::min(v, 32767L));
}

// The file's samples as 16-bit, exactly frames * channels values (a stream
// that ends early is padded with silence); null when nothing decodes.
std::shared_ptr<const AudioClip::Pcm16> DecodePcm16(const std::string& file, int frames,
                                                    int channels, bool paged, std::string* why) {
  try {
    SF_INFO info{};
    // An Ogg stream cut short since its pages were read is refused before
    // libsndfile sees it: opening one leaks inside libvorbis.
    if (paged && !ReadOggVorbisLayout(file, info)) {
      throw std::runtime_error("the stream no longer ends on a whole page");
    }
    SndFile sf = OpenSound(file, info);
    if (info.channels != channels) throw std::runtime_error("the file changed since it was opened");
    const size_t total = static_cast<size_t>(frames) * static_cast<size_t>(channels);
    auto pcm = std::make_shared<AudioClip::Pcm16>(total, int16_t{0});
    // Floats in blocks, converted here: libsndfile's own float-to-short
    // conversion wraps out-of-range values.
    constexpr sf_count_t kBlock = 4096;
    std::vector<float> block(static_cast<size_t>(kBlock * channels));
    sf_count_t done = 0;
    while (done < frames) {
      const sf_count_t read =
          sf_readf_float(sf.get(), block.data(), std::min<sf_count_t>(kBlock, frames - done));
      if (read <= 0) break;
      const size_t values = static_cast<size_t>(read) * static_cast<size_t>(channels);
      int16_t* out = pcm->data() + static_cast<size_t>(done) * static_cast<size_t>(channels);
      for (size_t i = 0; i < values; ++i) out[i] = ToPcm16(block[i]);
      done += read;
    }
    if (done == 0 && frames > 0) throw std::runtime_error(sf_strerror(sf.get()));
    return pcm;
  } catch (const std::exception& error) {
    *why = error.what();
    return nullptr;
  }
}

}  // namespace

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
  SndFile sf = OpenSound(file, info);
  std::vector<float> data(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
  const sf_count_t read = sf_readf_float(sf.get(), data.data(), info.frames);
  if (read < 0 || (read == 0 && info.frames > 0)) {
    throw std::runtime_error(std::string("cannot decode audio: ") + sf_strerror(sf.get()));
  }
  // A truncated stream keeps what could be read.
  data.resize(static_cast<size_t>(read) * static_cast<size_t>(info.channels));
  return Create(Stem(file), static_cast<int>(read), info.channels, info.samplerate,
                std::move(data));
}

std::shared_ptr<const AudioClip> AudioClip::Open(const std::string& file) {
  SF_INFO info{};
  const bool paged = ReadOggVorbisLayout(file, info);
  if (!paged) OpenSound(file, info);
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->name_ = Stem(file);
  clip->samples_ = static_cast<int>(info.frames);
  clip->channels_ = info.channels;
  clip->frequency_ = info.samplerate;
  clip->file_ = file;
  clip->paged_ = paged;
  return clip;
}

std::shared_ptr<const AudioClip::Pcm16> AudioClip::Acquire() const {
  if (file_.empty() || failed_ || samples_ == 0) return nullptr;
  if (auto pcm = pcm_.lock()) return pcm;
  std::string why;
  std::shared_ptr<const Pcm16> pcm = DecodePcm16(file_, samples_, channels_, paged_, &why);
  if (!pcm) {
    failed_ = true;
    Log::Error("Audio: " + file_ + " does not decode (" + why + "); it plays as silence");
    return nullptr;
  }
  pcm_ = pcm;
  if (pcm->size() * sizeof(int16_t) <= kKeptBytes) kept_ = pcm;
  return pcm;
}

void AudioClip::RegisterLoader() {
  Resources::RegisterLoader<AudioClip>({".wav", ".ogg"}, &AudioClip::Open);
}

}  // namespace platform
