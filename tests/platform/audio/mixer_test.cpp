/*
 * Drives Mixer directly, with no device, thread or game object: a voice is started in a slot with
 * a serial, time is moved on, and the output and slot state are checked. Mix moves voices by
 * rendering samples, while Advance moves them by a time step and gives no output. Start takes a
 * raw clip pointer, so each test keeps its shared_ptr for as long as the mixer may read the clip.
 * The tables cover the arithmetic of one voice, and the other tests cover summing, pausing and the
 * limiter.
 */
#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace {

using platform::AudioClip;
using platform::Mixer;
using platform::VoiceParams;

// Arguments go by position, so a muted voice has to spell out the ones before it: With(1, 1,
// false, true).
VoiceParams With(float volume = 1, float pitch = 1, bool loop = false, bool mute = false) {
  VoiceParams p;
  p.volume = volume;
  p.pitch = pitch;
  p.loop = loop;
  p.mute = mute;
  return p;
}

// The cases fill this by position, so moving or inserting a field shifts the values in the whole
// table.
struct MixCase {
  // Also becomes the test's name in GoogleTest, so it has to be unique and made of letters, digits
  // and underscores.
  std::string label;
  int channels;             // of the clip
  int rate;                 // of the clip
  std::vector<float> data;  // the clip, interleaved
  VoiceParams params;
  // Counted in clip frames, not seconds: 3 is the last frame of a four-frame clip.
  double start = 0;
  float master = 1;
  int out_channels = 2;
  std::vector<float> expected;  // interleaved output, also its length
  bool still_running = true;
};
// Failures and test lists name the case, not its bytes.
void PrintTo(const MixCase& c, std::ostream* os) {
  *os << c.label;
}

// A clip at this rate and pitch 1 moves one clip frame per output frame; one at half the rate
// moves 0.5.
constexpr int kOut = 1000;  // output rate of these cases: easy steps

class MixerMathTest : public ::testing::TestWithParam<MixCase> {};

TEST_P(MixerMathTest, RendersTheExpectedFrames) {
  const MixCase& c = GetParam();
  // The data is interleaved, so its size is divided by the channels to get frames: 6 stereo values
  // are 3 frames.
  auto clip = AudioClip::Create("c", static_cast<int>(c.data.size()) / c.channels, c.channels,
                                c.rate, c.data);
  Mixer mixer(kOut, c.out_channels, 4);
  mixer.Listener(c.master, false);
  // Slot 2 and serial 7 differ from each other and from 0, so a mixed-up argument or a default
  // value shows.
  mixer.Start(2, 7, clip.get(), c.params, c.start);
  std::vector<float> out(c.expected.size(), 99.0f);  // Mix must overwrite
  // The number of frames rendered comes from the expected values: 4 values on 2 output channels
  // are 2 frames.
  mixer.Mix(out.data(), static_cast<int>(out.size()) / c.out_channels);
  ASSERT_EQ(out.size(), c.expected.size());
  for (size_t i = 0; i < out.size(); ++i) {
    EXPECT_NEAR(out[i], c.expected[i], 1e-5f) << "value " << i;
  }
  EXPECT_EQ(mixer.State(2).active, c.still_running);
  // Each voice here either goes on or plays out, so ended is the opposite of active; a stopped
  // voice would be neither.
  EXPECT_EQ(mixer.State(2).ended, !c.still_running);
  EXPECT_EQ(mixer.State(2).serial, 7u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MixerMathTest,
    ::testing::Values(
        MixCase{"volume",
                1,
                kOut,
                {0.8f, 0.8f, 0.8f, 0.8f},
                With(0.5f),
                0,
                1,
                2,
                {0.4f, 0.4f, 0.4f, 0.4f}},
        MixCase{
            "volume_above_one_is_one", 1, kOut, {0.5f, 0.5f, 0.5f}, With(3), 0, 1, 2, {0.5f, 0.5f}},
        MixCase{
            "mute", 1, kOut, {0.8f, 0.8f, 0.8f}, With(1, 1, false, true), 0, 1, 2, {0, 0, 0, 0}},
        MixCase{"master",
                1,
                kOut,
                {0.8f, 0.8f, 0.8f},
                With(0.5f),
                0,
                0.5f,
                2,
                {0.2f, 0.2f, 0.2f, 0.2f}},
        MixCase{"mono_to_stereo",
                1,
                kOut,
                {0.1f, 0.2f, 0.3f},
                With(),
                0,
                1,
                2,
                {0.1f, 0.1f, 0.2f, 0.2f}},
        MixCase{"stereo_keeps_sides",
                2,
                kOut,
                {0.2f, -0.4f, 0.3f, -0.5f, 0, 0},
                With(),
                0,
                1,
                2,
                {0.2f, -0.4f, 0.3f, -0.5f}},
        MixCase{"stereo_to_mono_averages",
                2,
                kOut,
                {0.2f, -0.4f, 0.6f, 0.2f, 0, 0},
                With(),
                0,
                1,
                1,
                {-0.1f, 0.4f}},
        MixCase{"four_channels_even_left_odd_right",
                4,
                kOut,
                {0.2f, 0.1f, 0.4f, 0.3f, 0, 0, 0, 0},
                With(),
                0,
                1,
                2,
                {0.3f, 0.2f}},
        MixCase{"half_pitch_interpolates",
                1,
                kOut,
                {0, 0.1f, 0.2f, 0.3f},
                With(1, 0.5f),
                0,
                1,
                1,
                {0, 0.05f, 0.1f, 0.15f, 0.2f}},
        MixCase{"double_pitch_skips",
                1,
                kOut,
                {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f},
                With(1, 2),
                0,
                1,
                1,
                {0, 0.2f, 0.4f}},
        MixCase{"negative_pitch_plays_at_its_magnitude",
                1,
                kOut,
                {0, 0.1f, 0.2f, 0.3f, 0.4f},
                With(1, -2),
                0,
                1,
                1,
                {0, 0.2f}},
        MixCase{"clip_rate_below_output_rate",
                1,
                kOut / 2,
                {0, 0.2f, 0.4f},
                With(),
                0,
                1,
                1,
                {0, 0.1f, 0.2f, 0.3f}},
        MixCase{"loop_seam_blends_last_into_first",
                1,
                kOut,
                {0, 0.1f, 0.2f, 0.3f},
                With(1, 0.5f, true),
                3,
                1,
                1,
                {0.3f, 0.15f, 0, 0.05f, 0.1f}},
        MixCase{"loop_wraps_at_pitch_one",
                1,
                kOut,
                {0.1f, 0.2f, 0.3f},
                With(1, 1, true),
                1,
                1,
                1,
                {0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f}},
        MixCase{"end_falls_silent_and_ends",
                1,
                kOut,
                {0.1f, 0.2f, 0.3f},
                With(),
                1,
                1,
                1,
                {0.2f, 0.3f, 0, 0, 0},
                false},
        MixCase{"full_scale_is_limited_to_the_ceiling",
                1,
                kOut,
                {1, -1, 1},
                With(),
                0,
                1,
                1,
                {Mixer::kLimiterCeiling, -Mixer::kLimiterCeiling}}),
    [](const ::testing::TestParamInfo<MixCase>& info) { return info.param.label; });

// Both clips hold 8 frames and no voice gets past 4, so a position that stands still means a pause
// and not the end.
TEST(MixerTest, VoicesAddUpAndPausesHoldPositions) {
  auto a = AudioClip::Create("a", 8, 1, kOut, std::vector<float>(8, 0.25f));
  auto b = AudioClip::Create("b", 8, 1, kOut, std::vector<float>(8, 0.5f));
  Mixer mixer(kOut, 1, 4);
  VoiceParams held = With();
  held.ignore_listener_pause = true;
  mixer.Start(0, 1, a.get(), With(), 0);
  mixer.Start(1, 2, b.get(), held, 0);
  std::vector<float> out(2);

  mixer.Mix(out.data(), 2);
  // Full level for both voices, 0.25 + 0.5; the sum is below the limiter's ceiling and comes out
  // unchanged.
  EXPECT_FLOAT_EQ(out[0], 0.75f);

  mixer.Listener(1, true);  // only the voice that ignores the listener's pause goes on
  mixer.Mix(out.data(), 2);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  // Voice 0 stays at the 2 frames of the first mix, while voice 1 has had both mixes.
  EXPECT_DOUBLE_EQ(mixer.State(0).position, 2);
  EXPECT_DOUBLE_EQ(mixer.State(1).position, 4);

  mixer.Listener(1, false);
  VoiceParams paused = With();
  paused.paused = true;
  // Pausing the voice itself, with the listener running again: voice 1 stays at 4 and voice 0 is
  // heard alone.
  mixer.Update(1, paused);
  mixer.Mix(out.data(), 2);
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  EXPECT_DOUBLE_EQ(mixer.State(1).position, 4);

  mixer.Stop(0);
  EXPECT_FALSE(mixer.State(0).active);
  EXPECT_FALSE(mixer.State(0).ended);  // stopped, not played out
  // Voice 1 is paused but still counts as active.
  EXPECT_EQ(mixer.activeVoices(), 1);
}

// Thirty-two loud sources at full volume sum far past full scale: the
// limiter keeps every sample under the ceiling, and once the burst is over a
// quiet sound plays at its own level again.
TEST(MixerLimiterTest, ThirtyTwoLoudSourcesNeverClipAndTheGainComesBack) {
  constexpr int kRate = 48000;
  constexpr int kSources = 32;
  std::vector<std::shared_ptr<const AudioClip>> clips;
  for (int i = 0; i < kSources; ++i) {
    // 24000 frames, which is 0.5 s. All the sines start at phase 0 and rise together, so the sum
    // climbs steeply right at the start, where the limiter has had no time to settle.
    std::vector<float> data(kRate / 2);
    for (size_t k = 0; k < data.size(); ++k)
      data[k] = 0.9f * std::sin(0.002f * static_cast<float>(k) * static_cast<float>(i + 1));
    clips.push_back(AudioClip::Create("loud", static_cast<int>(data.size()), 1, kRate, data));
  }
  // One slot more than the loud sources need, kept for the quiet sound started later.
  Mixer mixer(kRate, 2, kSources + 1);
  for (int i = 0; i < kSources; ++i)
    mixer.Start(static_cast<uint32_t>(i), 1, clips[static_cast<size_t>(i)].get(), With(), 0);
  // The silent second half gives the gain time to recover before the quiet sound starts.
  std::vector<float> out(kRate * 2);  // 1 s: the burst (0.5 s) and after it
  mixer.Mix(out.data(), kRate);
  float loudest = 0;
  for (float s : out) loudest = std::max(loudest, std::fabs(s));
  // The small margin allows for float rounding at the ceiling.
  EXPECT_LE(loudest, Mixer::kLimiterCeiling + 1e-6f);
  EXPECT_GT(loudest, 0.9f);  // limited, not silenced

  auto quiet = AudioClip::Create("quiet", 100, 1, kRate, std::vector<float>(100, 0.25f));
  // Slots count from 0, so index kSources is the spare one.
  mixer.Start(kSources, 2, quiet.get(), With(), 0);
  std::vector<float> tail(200);
  mixer.Mix(tail.data(), 100);
  // The first value shows that the gain was back before the sound began; the last, the right side
  // of frame 99, shows that it stayed there.
  EXPECT_NEAR(tail[0], 0.25f, 1e-4f);
  EXPECT_NEAR(tail[199], 0.25f, 1e-4f);
}

struct AdvanceCase {
  const char* label;
  float pitch;
  bool loop;
  int frames_of_delta;  // frames stepped at 1/60 s each
  bool running;
  double position;  // expected, in clip frames (clip: 1 s at 48 kHz)
};

// One step of 1/60 s at 48 kHz is 800 clip frames, times pitch. So 59 steps reach 47200, and 119
// at pitch 0.5 reach 47600. Looping at pitch 2, 66 steps cover 105600 frames, less two lengths of
// 48000, which leaves 9600. A voice that has ended reports position 0.
TEST(MixerAdvanceTest, PositionsFollowTimeTimesPitchAndEndInSamples) {
  const AdvanceCase cases[] = {
      {"pitch 1 half way", 1, false, 30, true, 24000},
      {"pitch 1 last frame before the end", 1, false, 59, true, 47200},
      {"pitch 1 ends at its length", 1, false, 60, false, 0},
      {"pitch 2 ends after half its length", 2, false, 30, false, 0},
      {"pitch 2 just before", 2, false, 29, true, 46400},
      {"pitch 0.5 takes twice as long", 0.5f, false, 119, true, 47600},
      {"loop wraps", 1, true, 75, true, 12000},
      {"loop at pitch 2 wraps twice", 2, true, 66, true, 9600},
  };
  // Silent, as Advance is judged by position and the length is what counts. It is made outside the
  // loop and outlives each case's mixer.
  auto clip = AudioClip::Create("one_second", 48000, 1, 48000, {});
  for (const AdvanceCase& c : cases) {
    SCOPED_TRACE(c.label);
    Mixer mixer(48000, 2, 1);
    mixer.Start(0, 1, clip.get(), With(1, c.pitch, c.loop), 0);
    // Time is added in separate steps, as a game loop would do it, so rounding can build up over
    // as many as 119 of them.
    for (int i = 0; i < c.frames_of_delta; ++i) mixer.Advance(1.0f / 60.0f);
    EXPECT_EQ(mixer.State(0).active, c.running);
    // Half a clip frame of slack takes in that rounding but still catches a position one frame
    // off.
    EXPECT_NEAR(mixer.State(0).position, c.position, 0.5);
  }
}

}  // namespace
