// Clips opened from files: the layout comes from the header, the 16-bit
// samples are decoded when a voice first needs them and freed when no voice
// plays them any more.
#include <gtest/gtest.h>

#include <sndfile.h>
#include <stdlib.h>
#include <ostream>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/audio/mixer_bridge.h"
#include "tests/common/log_capture.h"

namespace {

namespace fs = std::filesystem;
using platform::AudioClip;
using platform::Mixer;
using platform::MixerBridge;
using platform::VoiceParams;

// A different tone on every channel, so that an interleaving mix-up shows.
std::vector<float> Tone(int frames, int channels) {
  std::vector<float> data(static_cast<size_t>(frames) * static_cast<size_t>(channels));
  for (int f = 0; f < frames; ++f) {
    for (int c = 0; c < channels; ++c) {
      data[static_cast<size_t>(f * channels + c)] =
          0.6f * static_cast<float>(std::sin(f * (0.03 + 0.02 * c))) / static_cast<float>(c + 1);
    }
  }
  return data;
}

bool Write(const fs::path& file, int format, int channels, int rate,
           const std::vector<float>& data) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* sf = sf_open(file.string().c_str(), SFM_WRITE, &info);
  if (!sf) return false;
  const sf_count_t frames = static_cast<sf_count_t>(data.size()) / channels;
  const sf_count_t written = sf_writef_float(sf, data.data(), frames);
  sf_close(sf);
  return written == frames;
}

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "brumo-clips-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

struct LayoutCase {
  const char* name;
  const char* file;
  int format;
  int frames;
  int channels;
  int rate;
};

// Failures and test lists name the case, not its bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << c.name;
}

const LayoutCase kLayouts[] = {
    {"WavMono16Bit", "a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 22050},
    {"WavStereoFloat", "b.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 9000, 2, 44100},
    {"WavThreeChannels", "c.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 3000, 3, 48000},
    {"OggMono", "d.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 30011, 1, 22050},
    {"OggStereo", "e.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 48000, 2, 48000},
};

class OpenedClipLayoutTest : public ::testing::TestWithParam<LayoutCase> {
 protected:
  TempFolder dir_;
};

// What the scripts wait for before a line plays is what plays: the header's
// length is the decoded length, and the 16-bit samples are the file's.
TEST_P(OpenedClipLayoutTest, HeaderLengthIsTheDecodedLengthAndSamplesAreTheFiles) {
  const LayoutCase& c = GetParam();
  const fs::path file = dir_ / c.file;
  ASSERT_TRUE(Write(file, c.format, c.channels, c.rate, Tone(c.frames, c.channels)));

  auto opened = AudioClip::Open(file.string());
  EXPECT_EQ(opened->name(), fs::path(c.file).stem().string());
  EXPECT_EQ(opened->channels(), c.channels);
  EXPECT_EQ(opened->frequency(), c.rate);
  EXPECT_TRUE(opened->data().empty());
  EXPECT_FALSE(opened->decoded());

  const auto decoded = AudioClip::Decode(file.string());
  EXPECT_EQ(opened->samples(), decoded->samples());
  EXPECT_EQ(opened->samples(), c.frames);
  EXPECT_FLOAT_EQ(opened->length(), decoded->length());

  const auto pcm = opened->Acquire();
  ASSERT_NE(pcm, nullptr);
  EXPECT_TRUE(opened->decoded());
  ASSERT_EQ(pcm->size(), decoded->data().size());
  float worst = 0;
  for (size_t i = 0; i < pcm->size(); ++i) {
    worst = std::max(worst, std::fabs((*pcm)[i] / 32768.0f - decoded->data()[i]));
  }
  EXPECT_LE(worst, 0.5f / 32768 + 1e-7f);  // rounding to 16 bits, nothing more
  EXPECT_EQ(opened->Acquire(), pcm);       // held: not decoded a second time
}

// The 16-bit samples mix like the float ones, through every channel path and
// with resampling.
TEST_P(OpenedClipLayoutTest, SixteenBitSamplesMixLikeTheFloatDecode) {
  const LayoutCase& c = GetParam();
  const fs::path file = dir_ / c.file;
  ASSERT_TRUE(Write(file, c.format, c.channels, c.rate, Tone(c.frames, c.channels)));
  const auto opened = AudioClip::Open(file.string());
  const auto decoded = AudioClip::Decode(file.string());
  const auto pcm = opened->Acquire();
  ASSERT_NE(pcm, nullptr);

  for (int out_channels : {1, 2}) {
    SCOPED_TRACE(out_channels);
    Mixer sixteen(48000, out_channels, 2);
    Mixer floats(48000, out_channels, 2);
    VoiceParams params;
    params.pitch = 1.3f;
    params.volume = 0.8f;
    params.loop = true;
    sixteen.Start(0, 1, opened.get(), params, 0, pcm->data());
    floats.Start(0, 1, decoded.get(), params, 0);
    std::vector<float> a(static_cast<size_t>(512 * out_channels));
    std::vector<float> b(a.size());
    float worst = 0;
    for (int block = 0; block < 40; ++block) {
      sixteen.Mix(a.data(), 512);
      floats.Mix(b.data(), 512);
      for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, std::fabs(a[i] - b[i]));
    }
    EXPECT_LE(worst, static_cast<float>(c.channels) / 32768);
    EXPECT_EQ(sixteen.State(0).position, floats.State(0).position);
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, OpenedClipLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OpenedClipTest, OutOfRangeValuesClipToFullScaleInsteadOfWrapping) {
  struct Value {
    float in;
    int16_t out;
  };
  const Value values[] = {
      {0.5f, 16384},  {-0.25f, -8192}, {0.99999f, 32767}, {1.0f, 32767},   {1.5f, 32767},
      {40.0f, 32767}, {-1.0f, -32768}, {-1.5f, -32768},   {-40.f, -32768}, {0.0f, 0},
  };
  TempFolder dir;
  std::vector<float> data;
  for (const Value& v : values) data.push_back(v.in);
  const fs::path file = dir / "loud.wav";
  ASSERT_TRUE(Write(file, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 8000, data));
  const auto pcm = AudioClip::Open(file.string())->Acquire();
  ASSERT_NE(pcm, nullptr);
  ASSERT_EQ(pcm->size(), std::size(values));
  for (size_t i = 0; i < std::size(values); ++i) {
    EXPECT_EQ((*pcm)[i], values[i].out) << "from " << values[i].in;
  }
}

// Renders `frames` frames and gives the left channel's largest magnitude.
float RenderPeak(MixerBridge& bridge, int frames) {
  std::vector<float> out(static_cast<size_t>(frames) * 2);
  bridge.Flush();
  bridge.Render(out.data(), frames);
  bridge.Flush();
  float peak = 0;
  for (int f = 0; f < frames; ++f) peak = std::max(peak, std::fabs(out[2 * f]));
  return peak;
}

constexpr int kRate = 48000;

// A steady level as a file: a long clip (its samples are freed after use)
// or a short one (kept).
std::shared_ptr<const AudioClip> Level(const fs::path& file, int frames, float level) {
  if (!Write(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, kRate,
             std::vector<float>(static_cast<size_t>(frames), level))) {
    return nullptr;
  }
  return AudioClip::Open(file.string());
}

TEST(OpenedClipPlayTest, OneClipPlayedTwiceAtOnceKeepsItsSamplesUntilTheLastVoiceLetsGo) {
  TempFolder dir;
  constexpr int kLong = 3 * kRate;  // over kKeptBytes as 16-bit
  static_assert(kLong * sizeof(int16_t) > AudioClip::kKeptBytes);
  auto clip = Level(dir / "music.wav", kLong, 0.25f);
  ASSERT_NE(clip, nullptr);
  std::weak_ptr<const AudioClip> weak_clip = clip;
  MixerBridge bridge(kRate, 2, 4);

  bridge.Start(0, 1, clip, VoiceParams{}, 0);
  bridge.Start(1, 2, clip, VoiceParams{}, 1000);
  std::weak_ptr<const AudioClip::Pcm16> weak_pcm = clip->Acquire();
  EXPECT_NEAR(RenderPeak(bridge, 256), 0.5f, 1e-3f);

  // The first voice stops: the second still reads the same samples.
  bridge.Stop(0);
  EXPECT_NEAR(RenderPeak(bridge, 256), 0.25f, 1e-3f);
  EXPECT_TRUE(clip->decoded());

  // Everyone else lets the clip go (a scene unloads) while it plays on.
  clip.reset();
  ASSERT_FALSE(weak_clip.expired());
  EXPECT_NEAR(RenderPeak(bridge, 256), 0.25f, 1e-3f);

  // The last voice stops: once the mixing side applied it, clip and samples go.
  bridge.Stop(1);
  EXPECT_EQ(RenderPeak(bridge, 256), 0.0f);
  EXPECT_EQ(bridge.heldClips(), 0u);
  EXPECT_TRUE(weak_clip.expired());
  EXPECT_TRUE(weak_pcm.expired());
}

TEST(OpenedClipPlayTest, LongClipsAreFreedAfterPlayingAndDecodedAgainShortOnesStay) {
  TempFolder dir;
  auto music = Level(dir / "music.wav", 3 * kRate, 0.25f);
  auto blip = Level(dir / "blip.wav", kRate / 10, 0.5f);
  ASSERT_NE(music, nullptr);
  ASSERT_NE(blip, nullptr);
  MixerBridge bridge(kRate, 2, 4);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    bridge.Start(0, static_cast<uint32_t>(2 * round + 1), music, VoiceParams{}, 0);
    bridge.Start(1, static_cast<uint32_t>(2 * round + 2), blip, VoiceParams{}, 0);
    EXPECT_NEAR(RenderPeak(bridge, 256), 0.75f, 1e-3f);
    bridge.Stop(0);
    bridge.Stop(1);
    EXPECT_EQ(RenderPeak(bridge, 256), 0.0f);
    EXPECT_EQ(bridge.heldClips(), 0u);
    EXPECT_FALSE(music->decoded());
    EXPECT_TRUE(blip->decoded());
  }
}

// The main thread decodes, plays and lets go of long clips while another
// thread mixes, as with the SDL callback: the mixing side only ever reads
// complete samples that are still alive (a freed buffer would show as a
// wrong level here, and under the sanitizers as a use after free).
TEST(OpenedClipPlayTest, SamplesDecodedAndFreedOnTheMainThreadAreSafeForTheMixingThread) {
  TempFolder dir;
  constexpr int kFrames = 40000;  // over kKeptBytes: freed after every round
  static_assert(kFrames * sizeof(int16_t) > AudioClip::kKeptBytes);
  const fs::path files[] = {dir / "a.wav", dir / "b.wav"};
  for (const fs::path& file : files) ASSERT_NE(Level(file, kFrames, 0.25f), nullptr);
  MixerBridge bridge(kRate, 2, 2);
  std::atomic<bool> done{false};
  std::atomic<int> wrong{0};
  std::thread mixing([&] {
    std::vector<float> out(256 * 2);
    while (!done.load(std::memory_order_acquire)) {
      bridge.Render(out.data(), 256);
      for (float v : out) {
        if (v != 0.0f && std::fabs(v - 0.25f) > 1e-4f) wrong.fetch_add(1);
      }
    }
  });
  for (uint32_t round = 1; round <= 20; ++round) {
    // A fresh clip object every round, as a scene that loads its own.
    auto clip = AudioClip::Open(files[round % 2].string());
    std::weak_ptr<const AudioClip> weak = clip;
    bridge.Start(0, round, std::move(clip), VoiceParams{}, 0);
    while (!(bridge.Read(0).serial == round && bridge.Read(0).ended)) {
      bridge.Flush();
      std::this_thread::yield();
    }
    bridge.Stop(0);
    while (bridge.heldClips() > 0) {
      bridge.Flush();
      std::this_thread::yield();
    }
    EXPECT_TRUE(weak.expired());
  }
  done.store(true, std::memory_order_release);
  mixing.join();
  EXPECT_EQ(wrong.load(), 0);
}

// How a file goes bad after its clip was opened (its header read).
struct DamageCase {
  const char* name;
  const char* file;
  int format;
  void (*damage)(const fs::path& file);
};

// Failures and test lists name the case, not its bytes.
void PrintTo(const DamageCase& c, std::ostream* os) {
  *os << c.name;
}

const DamageCase kDamages[] = {
    {"ReplacedByText", "line.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
     [](const fs::path& file) {
       std::ofstream(file, std::ios::binary | std::ios::trunc) << "no longer a sound";
     }},
    {"OggCutShort", "line.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS,
     [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
    {"Removed", "line.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16,
     [](const fs::path& file) { fs::remove(file); }},
};

class CorruptClipTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(CorruptClipTest, IsReportedOnceAndPlaysSilenceForItsLength) {
  const DamageCase& c = GetParam();
  TempFolder dir;
  const fs::path file = dir / c.file;
  constexpr int kFrames = kRate / 2;
  ASSERT_TRUE(Write(file, c.format, 1, kRate, Tone(kFrames, 1)));
  const auto clip = AudioClip::Open(file.string());
  c.damage(file);
  testing_support::LogCapture log;
  MixerBridge bridge(kRate, 2, 2);

  for (uint32_t serial = 1; serial <= 2; ++serial) {
    SCOPED_TRACE(serial);
    bridge.Start(0, serial, clip, VoiceParams{}, 0);
    float peak = 0;
    int frames = 0;
    while (!bridge.Read(0).ended && frames < kRate) {
      peak = std::max(peak, RenderPeak(bridge, 480));
      frames += 480;
    }
    EXPECT_EQ(peak, 0.0f);
    EXPECT_EQ(frames, kFrames);  // silence as long as the clip
  }
  EXPECT_EQ(log.Count(platform::LogLevel::Error, file.string()), 1);
  EXPECT_EQ(clip->Acquire(), nullptr);
  EXPECT_EQ(clip->samples(), kFrames);
}

INSTANTIATE_TEST_SUITE_P(Damages, CorruptClipTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// The length of an Ogg file comes from its last page: one cut short has no
// length to give and is refused when opened, as libsndfile refuses it.
TEST(OpenedClipTest, AnOggFileCutShortIsRefusedWhenOpened) {
  TempFolder dir;
  const fs::path file = dir / "cut.ogg";
  ASSERT_TRUE(Write(file, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1, 22050, Tone(44100, 1)));
  fs::resize_file(file, fs::file_size(file) - 100);
  EXPECT_THROW(AudioClip::Open(file.string()), std::runtime_error);
}

// A WAV whose data was cut after the clip was opened: what is left plays,
// then silence up to the length the scripts were told.
TEST(OpenedClipPlayTest, AShortenedFileKeepsItsLengthAndEndsInSilence) {
  TempFolder dir;
  const fs::path file = dir / "tune.wav";
  constexpr int kFrames = 22050;
  ASSERT_TRUE(Write(file, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 22050, Tone(kFrames, 1)));
  const auto clip = AudioClip::Open(file.string());
  ASSERT_EQ(clip->samples(), kFrames);
  fs::resize_file(file, fs::file_size(file) / 2);
  testing_support::LogCapture log;

  const auto pcm = clip->Acquire();
  ASSERT_NE(pcm, nullptr);
  ASSERT_EQ(pcm->size(), static_cast<size_t>(kFrames));
  int16_t head = 0;
  int16_t tail = 0;
  for (int i = 0; i < kFrames / 4; ++i) head = std::max<int16_t>(head, (*pcm)[i]);
  for (int i = kFrames * 3 / 4; i < kFrames; ++i) tail = std::max<int16_t>(tail, (*pcm)[i]);
  EXPECT_GT(head, 15000);
  EXPECT_EQ(tail, 0);
  EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

}  // namespace
