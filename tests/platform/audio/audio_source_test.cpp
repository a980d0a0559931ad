/*
 * Plays clips on sources attached to game objects, steps the world in frames of 1/60 s and checks
 * the position and playing state each source reports. Sounds move on as the world steps, so the
 * expected times are plain frame counts: 15 frames are 0.25 s. AudioSystem, AudioListener and the
 * time scale are reached through static calls and shared by all the sources in a test. The last
 * tests replace or take away the output to show that playback keeps its time without it.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/loop/time.h"
#include "platform/object/game_object.h"
#include "tests/common/world.h"

namespace {

using platform::AudioClip;
using platform::AudioListener;
using platform::AudioSource;
using platform::AudioSystem;
using platform::GameObject;

constexpr int kRate = 48000;

// Passes no samples, so Create fills the clip with silence; the tests here depend on its length
// alone. One second is 48000 frames.
std::shared_ptr<const AudioClip> Seconds(float seconds, const std::string& name = "clip") {
  const int frames = static_cast<int>(seconds * kRate);
  return AudioClip::Create(name, frames, 1, kRate, {});
}

class AudioSourceTest : public ::testing::Test {
 protected:
  // A failed ASSERT can leave a test while the time scale is still 0, so it is put back here and
  // not at the end of the test.
  ~AudioSourceTest() override { platform::Time::timeScale(1); }

  // Each call makes a new game object, which holds the source; the reference is good for as long
  // as that object lives. The clip may be null.
  AudioSource& Source(std::shared_ptr<const AudioClip> clip, const std::string& name = "speaker") {
    AudioSource& s = GameObject::Create(name).AddComponent<AudioSource>();
    s.clip(std::move(clip));
    return s;
  }

  testing_support::World world;
};

struct TimingCase {
  const char* label;
  float pitch;
  bool loop;
  float time_scale;  // positions follow unscaled time whatever the scale
  int frames;        // at 1/60 s
  bool playing;
  // Seconds into the clip after the steps; 0 once it has played out.
  float time;
};

// The clip lasts 1 s. At pitch 2, 29 frames cover 29 / 60 * 2 = 0.967 s and the 30th reaches the
// end. The looping case runs 1.25 s and wraps to 0.25.
TEST_F(AudioSourceTest, PositionsFollowUnscaledTimeTimesPitch) {
  const TimingCase cases[] = {
      {"pitch 2 still playing just before half its length", 2, false, 1, 29, true, 29 / 30.0f},
      {"pitch 2 ends after 0.5 s", 2, false, 1, 30, false, 0},
      {"ends by unscaled time with the game paused", 2, false, 0, 30, false, 0},
      {"pitch 1 halfway", 1, false, 0.5f, 30, true, 0.5f},
      {"pitch 1 ends at its length", 1, false, 1, 60, false, 0},
      {"loop wraps", 1, true, 1, 75, true, 0.25f},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(c.label);
    platform::Time::timeScale(c.time_scale);
    AudioSource& s = Source(Seconds(1.0f));
    s.pitch(c.pitch);
    s.loop(c.loop);
    s.Play();
    ASSERT_TRUE(s.isPlaying());
    world.Step(c.frames);
    EXPECT_EQ(s.isPlaying(), c.playing);
    EXPECT_NEAR(s.time(), c.time, 1e-4f);
    // Ends the sources that are still playing, so they don't run on into the next case.
    s.Stop();
  }
}

// Frames spent paused add nothing: 15 frames give 0.25 s, the 30 paused ones leave it there, and
// 15 more give 0.5.
TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnpauseGoesOn) {
  AudioSource& s = Source(Seconds(1.0f));
  s.Play();
  world.Step(15);
  s.Pause();
  EXPECT_FALSE(s.isPlaying());
  world.Step(30);
  EXPECT_NEAR(s.time(), 0.25f, 1e-4f);
  EXPECT_GT(s.timeSamples(), 0);  // paused, not stopped: a waiter keeps waiting
  s.UnPause();
  EXPECT_TRUE(s.isPlaying());
  world.Step(15);
  EXPECT_NEAR(s.time(), 0.5f, 1e-4f);
  s.Pause();
  s.Play();  // resumes where the pause left it
  world.Step(15);
  EXPECT_NEAR(s.time(), 0.75f, 1e-4f);
  s.Play();  // already playing: from the start
  world.Step(6);
  EXPECT_NEAR(s.time(), 0.1f, 1e-4f);
}

// Unlike Pause on the source, a listener pause leaves isPlaying true. The free source runs through
// both stretches of 30 frames and ends at 1 s, while the held one gains 0.5 s from the second
// alone.
TEST_F(AudioSourceTest, ListenerPauseHoldsAllButSourcesThatIgnoreIt) {
  AudioSource& held = Source(Seconds(1.0f), "held");
  AudioSource& free = Source(Seconds(1.0f), "free");
  free.ignoreListenerPause(true);
  held.Play();
  free.Play();
  AudioListener::pause(true);
  world.Step(30);
  EXPECT_TRUE(held.isPlaying());  // held by the listener, still playing
  EXPECT_NEAR(held.time(), 0.0f, 1e-4f);
  EXPECT_NEAR(free.time(), 0.5f, 1e-4f);
  AudioListener::pause(false);
  world.Step(30);
  EXPECT_NEAR(held.time(), 0.5f, 1e-4f);
  EXPECT_FALSE(free.isPlaying());
}

TEST_F(AudioSourceTest, TimeAndTimeSamplesSetAndRead) {
  AudioSource& s = Source(Seconds(1.0f));
  s.time(0.25f);  // before Play: where it starts
  EXPECT_EQ(s.timeSamples(), 12000);
  s.Play();
  world.Step(30);
  EXPECT_NEAR(s.time(), 0.75f, 1e-4f);
  // A seek while playing shows in time() at once, before a step: 6000 / 48000 is 0.125. The next 6
  // frames then add 0.1 s.
  s.timeSamples(6000);
  EXPECT_FLOAT_EQ(s.time(), 0.125f);
  world.Step(6);
  EXPECT_NEAR(s.time(), 0.225f, 1e-4f);
  s.time(5.0f);  // past the end: the last frame
  EXPECT_EQ(s.timeSamples(), kRate - 1);
  s.time(-1.0f);
  EXPECT_EQ(s.timeSamples(), 0);
  s.time(0.5f);
  s.Stop();
  EXPECT_EQ(s.timeSamples(), 0);
  // Without a clip there is no length to place a position in, so the time set reads back as 0.
  s.clip(nullptr);
  s.time(0.5f);
  EXPECT_EQ(s.time(), 0.0f);
}

TEST_F(AudioSourceTest, DisablingDestroyingOrChangingTheClipStops) {
  struct Case {
    const char* label;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*act)(AudioSource&);
  };
  const Case cases[] = {
      {"component disabled", [](AudioSource& s) { s.enabled(false); }},
      {"object deactivated", [](AudioSource& s) { s.gameObject().SetActive(false); }},
      {"another clip", [](AudioSource& s) { s.clip(Seconds(2.0f, "other")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    AudioSource& s = Source(Seconds(1.0f));
    s.Play();
    // Moves the position off 0, so that the timeSamples check below proves a rewind.
    world.Step(6);
    c.act(s);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.timeSamples(), 0);
    // Counts voices in the whole system, so sources left from earlier cases must have given theirs
    // back too.
    EXPECT_EQ(AudioSystem::Get().voices(), 0);
  }
  AudioSource& doomed = Source(Seconds(1.0f), "doomed");
  doomed.Play();
  platform::Destroy(&doomed.gameObject());
  // The check after this step asks AudioSystem and not doomed, whose object has been destroyed.
  world.Step();
  EXPECT_EQ(AudioSystem::Get().voices(), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakeAndPlayOnADisabledSource) {
  AudioSource& quiet = Source(Seconds(1.0f), "quiet");
  EXPECT_FALSE(quiet.playOnAwake());
  quiet.enabled(false);
  quiet.Play();
  EXPECT_FALSE(quiet.isPlaying());
  EXPECT_EQ(world.log().Count("cannot play a disabled source on 'quiet'"), 1);

  // Set while the source is disabled, so it is the enabling that starts the sound, with no call to
  // Play.
  quiet.playOnAwake(true);
  quiet.enabled(true);
  EXPECT_TRUE(quiet.isPlaying());

  AudioSource& nothing = Source(nullptr, "nothing");
  nothing.Play();
  EXPECT_FALSE(nothing.isPlaying());
}

TEST_F(AudioSourceTest, SettingsReadBackAsClamped) {
  AudioSource& s = Source(Seconds(1.0f));
  s.volume(1.5f);
  EXPECT_EQ(s.volume(), 1.0f);
  s.volume(-2);
  EXPECT_EQ(s.volume(), 0.0f);
  AudioListener::volume(3);
  EXPECT_EQ(AudioListener::volume(), 1.0f);
  AudioListener::volume(0.25f);
  EXPECT_EQ(AudioListener::volume(), 0.25f);
  auto group = platform::AudioMixerGroup::Create("Voices");
  s.mixerGroup(group);
  EXPECT_EQ(s.mixerGroup()->name(), "Voices");
}

// A back end that loses its output when told to.
class LosingBackend final : public platform::IAudioBackend {
 public:
  const char* name() const override { return "losing"; }
  int maxVoices() const override { return inner.maxVoices(); }
  void Start(uint32_t slot, uint32_t serial, std::shared_ptr<const AudioClip> clip,
             const platform::VoiceParams& params, double position) override {
    inner.Start(slot, serial, std::move(clip), params, position);
  }
  void Update(uint32_t slot, const platform::VoiceParams& params) override {
    inner.Update(slot, params);
  }
  void Seek(uint32_t slot, double position) override { inner.Seek(slot, position); }
  void Stop(uint32_t slot) override { inner.Stop(slot); }
  void Listener(float volume, bool paused) override { inner.Listener(volume, paused); }
  void Sync(double dt) override { inner.Sync(dt); }
  Report Read(uint32_t slot) const override { return inner.Read(slot); }
  bool lost() const override { return *gone; }

  // Does the real timekeeping, so sounds advance here as they do on the null back end.
  platform::NullAudioBackend inner;
  // Shared, so the test can still set the flag after the back end has been moved into AudioSystem.
  std::shared_ptr<bool> gone = std::make_shared<bool>(false);
};

TEST_F(AudioSourceTest, LostOutputMovesPlayingSoundsToTheNullBackEndOnce) {
  auto backend = std::make_unique<LosingBackend>();
  // Copied before the move below, which leaves backend null.
  auto gone = backend->gone;
  AudioSystem::Get().backend(std::move(backend));
  AudioSource& s = Source(Seconds(1.0f));
  s.Play();
  world.Step(15);
  *gone = true;
  // 15 frames before the loss and 15 after make 0.5 s: the switch neither drops time nor counts
  // any twice.
  world.Step(15);
  EXPECT_STREQ(AudioSystem::Get().backend().name(), "null");
  EXPECT_EQ(world.log().Count("output was lost"), 1);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.5f, 1e-4f);
  world.Step(30);
  EXPECT_FALSE(s.isPlaying());
}

TEST(AudioSystemTest, NoDeviceFallsBackToTheNullBackEndWithOneWarning) {
  testing_support::LogCapture log;
  // Has to be set before AudioSystem is built. SDL's dummy driver plays nothing, and the test
  // expects it to count as no device.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    // The inner block destroys audio first and then engine, both before the variable is unset and
    // the log is counted, so lines logged on shutdown are included.
    platform::Engine engine;
    AudioSystem audio(true);
    EXPECT_STREQ(audio.backend().name(), "null");
  }
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(log.Count(platform::LogLevel::Warning, "Audio:"), 1);
  EXPECT_EQ(log.Count("playing without sound"), 1);
}

}  // namespace
