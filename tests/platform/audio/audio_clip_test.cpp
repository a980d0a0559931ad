/*
 * Writes real WAV and Ogg files with libsndfile into a temporary directory, reads them back as
 * clips and compares the samples with the tone that went in. Decoding is tested directly from a
 * file path and through Resources, which needs the directory mounted after the files are written.
 * The fixture resets Resources around each of its tests, since that state is global, and removes
 * the directory at the end. Clips made from values in memory need no files, so their test runs
 * without the fixture.
 */
#include "platform/audio/audio_clip.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/resources/resources.h"
#include "tests/common/log_capture.h"

namespace {

using platform::AudioClip;
using platform::Resources;

// A sine of `frames` frames, the same on every channel but scaled per channel
// so that an interleaving mix-up shows.
std::vector<float> Tone(int frames, int channels) {
  // The phase moves 0.05 radians a frame at whatever sample rate, so a cycle takes about 126
  // frames. Channel 0 peaks at 0.5 and channel 1 at 0.25.
  std::vector<float> data(static_cast<size_t>(frames * channels));
  for (int f = 0; f < frames; ++f) {
    for (int c = 0; c < channels; ++c) {
      data[static_cast<size_t>(f * channels + c)] =
          0.5f * static_cast<float>(std::sin(f * 0.05)) / static_cast<float>(c + 1);
    }
  }
  return data;
}

// Returns false when the file can't be opened or fewer frames than asked were written, so callers
// wrap it in ASSERT_TRUE.
bool WriteSound(const std::string& file, int format, int frames, int channels, int rate) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  // For writing, libsndfile takes rate, channels and format from info, so they have to be filled
  // in before the open.
  SNDFILE* sf = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!sf) return false;
  const std::vector<float> data = Tone(frames, channels);
  // Counts frames, not single values: 2205 stereo frames take 4410 floats and return 2205.
  const sf_count_t written = sf_writef_float(sf, data.data(), frames);
  sf_close(sf);
  return written == frames;
}

class AudioClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so pattern has to be a writable string and holds the real
    // directory name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "brumo-audio-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    Resources::Reset();
    AudioClip::RegisterLoader();
  }
  void TearDown() override {
    Resources::Reset();
    // With an error code, remove_all reports failure without throwing out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // Creates the parent folders but not the file, because sf_open and ofstream don't make missing
  // directories.
  std::string File(const std::string& relative) {
    auto path = std::filesystem::path(dir_) / relative;
    std::filesystem::create_directories(path.parent_path());
    return path.string();
  }

  std::string dir_;
};

struct FileCase {
  const char* label;
  const char* file;
  int format;
  int frames;
  int channels;
  int rate;
  float tolerance;  // lossy formats come back close, not equal
};

TEST_F(AudioClipTest, DecodesWavAndOggWithTheirLayout) {
  const FileCase cases[] = {
      {"wav float mono", "a/blip.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 4410, 1, 44100, 1e-6f},
      {"wav 16-bit stereo", "b/step.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2205, 2, 22050, 1e-4f},
      {"ogg vorbis stereo", "c/tune.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 48000, 2, 48000, 0.05f},
  };
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string file = File(c.file);
    ASSERT_TRUE(WriteSound(file, c.format, c.frames, c.channels, c.rate));
    auto clip = AudioClip::Decode(file);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), std::filesystem::path(c.file).stem().string());
    EXPECT_EQ(clip->samples(), c.frames);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frequency(), c.rate);
    // Length is in seconds and counts frames, not values: 2205 stereo frames at 22050 Hz last 0.1
    // s.
    EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.frames) / c.rate);
    // Stops the test on a wrong size, since the loop below indexes both arrays with the same i.
    ASSERT_EQ(clip->data().size(), static_cast<size_t>(c.frames * c.channels));
    const std::vector<float> expected = Tone(c.frames, c.channels);
    float worst = 0;
    // Past the codec's start-up, where lossy decoders ramp in.
    for (size_t i = expected.size() / 4; i < expected.size(); ++i) {
      worst = std::max(worst, std::fabs(expected[i] - clip->data()[i]));
    }
    EXPECT_LE(worst, c.tolerance);
  }
}

TEST_F(AudioClipTest, ResourcesLoadMountedClipsByPathAndFolder) {
  ASSERT_TRUE(WriteSound(File("Sounds/NonLanguage/pop.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 100,
                         1, 8000));
  ASSERT_TRUE(WriteSound(File("Sounds/NonLanguage/Music/lounge.ogg"),
                         SF_FORMAT_OGG | SF_FORMAT_VORBIS, 8000, 2, 16000));
  ASSERT_TRUE(
      WriteSound(File("Sounds/Other/far.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 10, 1, 8000));
  ASSERT_TRUE(Resources::Mount(dir_));

  auto pop = Resources::Load<AudioClip>("Sounds/NonLanguage/pop");
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(pop->name(), "pop");
  EXPECT_EQ(Resources::Load<AudioClip>("Sounds/NonLanguage/pop"), pop);  // cached, shared

  auto all = Resources::LoadAll<AudioClip>("Sounds/NonLanguage");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->name(), "lounge");  // sorted by path: "Music/lounge" < "pop"
  EXPECT_EQ(all[1]->name(), "pop");
  EXPECT_EQ(all[0]->channels(), 2);
}

TEST_F(AudioClipTest, UndecodableFileIsReportedOnceWithItsPathAndSkipped) {
  // One good file sits beside one of plain text and one of zero bytes, so the folder load has to
  // get past both failures.
  ASSERT_TRUE(WriteSound(File("Voices/hello.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 100, 1, 8000));
  { std::ofstream(File("Voices/broken.ogg")) << "this is not a sound"; }
  { std::ofstream(File("Voices/empty.wav")); }
  ASSERT_TRUE(Resources::Mount(dir_));
  testing_support::LogCapture log;

  auto all = Resources::LoadAll<AudioClip>("Voices");
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->name(), "hello");
  EXPECT_EQ(Resources::Load<AudioClip>("Voices/broken"), nullptr);
  // A third attempt at broken.ogg and a second at empty.wav; the counts below stay at one each.
  Resources::LoadAll<AudioClip>("Voices");

  EXPECT_EQ(log.Count("broken.ogg"), 1);
  EXPECT_EQ(log.Count("empty.wav"), 1);
  EXPECT_EQ(log.Count("hello"), 0);
}

TEST(AudioClipCreateTest, GeneratedClipsPadOrTrimTheirData) {
  // 4 frames of 2 channels need 8 values, so 3 are kept and 5 zeros added; 4 / 8000 gives the
  // 0.0005 s.
  auto clip = AudioClip::Create("beep", 4, 2, 8000, {1, 2, 3});
  EXPECT_EQ(clip->name(), "beep");
  EXPECT_EQ(clip->data(), (std::vector<float>{1, 2, 3, 0, 0, 0, 0, 0}));
  EXPECT_FLOAT_EQ(clip->length(), 0.0005f);
  auto trimmed = AudioClip::Create("t", 1, 1, 8000, {1, 2, 3});
  EXPECT_EQ(trimmed->data(), (std::vector<float>{1}));
}

}  // namespace
