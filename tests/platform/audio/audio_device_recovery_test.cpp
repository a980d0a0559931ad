// The output device going away and coming back, through a fake device the
// tests unplug and plug in again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/loop/engine.h"
#include "platform/object/game_object.h"
#include "tests/common/log_capture.h"

namespace {

using platform::AudioClip;
using platform::AudioSource;
using platform::AudioSystem;

constexpr int kRate = 48000;
constexpr float kFrame = 1.0f / 60;

// What the test controls and sees of the device, shared with every device
// the opener makes.
struct DeviceState {
  bool plugged = true;     // an open succeeds
  bool lost = false;       // the open device went away
  int opens = 0;           // tries, failed ones too
  double started_at = -1;  // source frames of the last voice started on a device
};

class FakeDevice final : public platform::IAudioBackend {
 public:
  explicit FakeDevice(std::shared_ptr<DeviceState> state) : state_(std::move(state)) {}
  const char* name() const override { return "fake"; }
  int maxVoices() const override { return inner_.maxVoices(); }
  void Start(uint32_t slot, uint32_t serial, std::shared_ptr<const AudioClip> clip,
             const platform::VoiceParams& params, double position) override {
    state_->started_at = position;
    inner_.Start(slot, serial, std::move(clip), params, position);
  }
  void Update(uint32_t slot, const platform::VoiceParams& params) override {
    inner_.Update(slot, params);
  }
  void Seek(uint32_t slot, double position) override { inner_.Seek(slot, position); }
  void Stop(uint32_t slot) override { inner_.Stop(slot); }
  void Listener(float volume, bool paused) override { inner_.Listener(volume, paused); }
  void Sync(double dt) override { inner_.Sync(dt); }
  Report Read(uint32_t slot) const override { return inner_.Read(slot); }
  bool lost() const override { return state_->lost; }

 private:
  std::shared_ptr<DeviceState> state_;
  platform::NullAudioBackend inner_{64};
};

class AudioDeviceRecoveryTest : public ::testing::Test {
 protected:
  AudioSystem::DeviceOpener Opener() {
    return [state = state_](std::string* why) -> std::unique_ptr<platform::IAudioBackend> {
      ++state->opens;
      if (!state->plugged) {
        *why = "no audio device: unplugged";
        return nullptr;
      }
      state->lost = false;
      return std::make_unique<FakeDevice>(state);
    };
  }

  AudioSource& Playing(float seconds) {
    AudioSource& s = platform::GameObject::Create("voice").AddComponent<AudioSource>();
    s.clip(AudioClip::Create("line", static_cast<int>(seconds * kRate), 1, kRate, {}));
    s.Play();
    return s;
  }

  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) engine_.Step(kFrame);
  }

  testing_support::LogCapture log_;
  std::shared_ptr<DeviceState> state_ = std::make_shared<DeviceState>();
  platform::Engine engine_;
};

TEST_F(AudioDeviceRecoveryTest, ALineCutByALostDeviceGoesOnWhereItIsWhenTheDeviceReturns) {
  AudioSystem audio(Opener());
  ASSERT_TRUE(audio.deviceOpen());
  AudioSource& line = Playing(5);
  Seconds(1);
  state_->lost = true;
  state_->plugged = false;
  Seconds(1);
  // Silent, but the line keeps its time and the game goes on.
  EXPECT_FALSE(audio.deviceOpen());
  EXPECT_STREQ(audio.backend().name(), "null");
  EXPECT_TRUE(line.isPlaying());
  EXPECT_NEAR(line.time(), 2.0f, 0.02f);
  state_->plugged = true;
  Seconds(2);
  ASSERT_TRUE(audio.deviceOpen());
  EXPECT_STREQ(audio.backend().name(), "fake");
  // The first retry, 2 s after the loss, took the line over from where the
  // silent mixer had it.
  EXPECT_NEAR(state_->started_at / kRate, 3.0, 0.05);
  EXPECT_NEAR(line.time(), 4.0f, 0.02f);
  EXPECT_TRUE(line.isPlaying());
  Seconds(1.1f);
  EXPECT_FALSE(line.isPlaying());  // 5 s of line in 5 s, loss or not
  EXPECT_EQ(log_.Count("output was lost"), 1);
  EXPECT_EQ(log_.Count("the fake output is back"), 1);
}

TEST_F(AudioDeviceRecoveryTest, RetriesComeEveryTwoSecondsAndAtOnceWhenADeviceIsAdded) {
  AudioSystem audio(Opener());
  state_->lost = true;
  state_->plugged = false;
  engine_.Step(kFrame);  // the loss is seen
  const int after_loss = state_->opens;
  Seconds(1.9f);
  EXPECT_EQ(state_->opens, after_loss) << "no retry before 2 s";
  Seconds(0.2f);
  EXPECT_EQ(state_->opens, after_loss + 1);
  Seconds(4);
  EXPECT_EQ(state_->opens, after_loss + 3);
  // Failed retries log nothing: one line for the loss, none per try.
  EXPECT_EQ(log_.Count(platform::LogLevel::Warning, "Audio:"), 1);

  state_->plugged = true;
  AudioSystem::DeviceAdded();
  engine_.Step(kFrame);
  EXPECT_EQ(state_->opens, after_loss + 4);
  EXPECT_TRUE(audio.deviceOpen());
}

class DeviceMissingAtStartTest : public AudioDeviceRecoveryTest {
 protected:
  DeviceMissingAtStartTest() { state_->plugged = false; }
};

TEST_F(DeviceMissingAtStartTest, TheGamePlaysSilentlyAndTakesTheDeviceWhenOneComes) {
  AudioSystem audio(Opener());
  EXPECT_FALSE(audio.deviceOpen());
  EXPECT_STREQ(audio.backend().name(), "null");
  EXPECT_EQ(log_.Count("unplugged; playing without sound"), 1);
  AudioSource& line = Playing(3);
  Seconds(1);
  EXPECT_NEAR(line.time(), 1.0f, 0.02f);
  state_->plugged = true;
  Seconds(1.1f);
  EXPECT_TRUE(audio.deviceOpen());
  EXPECT_TRUE(line.isPlaying());
  EXPECT_NEAR(state_->started_at / kRate, 2.0, 0.05);
  EXPECT_EQ(log_.Count("output is back"), 1);
}

}  // namespace
