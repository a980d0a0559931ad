// The play gate around a scene transition: what stops when the screen is
// obscured, what survives, and when new sounds are accepted again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_controller.h"
#include "core/coroutine_handler.h"
#include "platform/audio/audio_source.h"
#include "platform/routine/routine.h"
#include "scenes/scene_loader_base.h"
#include "tests/framework/audio/audio_world.h"

namespace {

using Kelto::Action;
using Kelto::Audio::AudioController;
using Kelto::Audio::AudioControllerBase;
using Kelto::Audio::PlayingSound;
using Kelto::Audio::StreamGroup;
using Kelto::SceneManagement::SceneLoaderBase;
using testing_support::AudioWorld;

TEST(AudioTransitionTest, AQueueStopsAtTheObscuredScreenMusicPlaysOnTheGateReopensPastHalf) {
  AudioWorld w;
  std::vector<std::string> events;
  PlayingSound music = AudioControllerBase::PlayMusic("Tune-A");
  platform::AudioSource* music_src = nullptr;
  ASSERT_TRUE(music.TryGetSource(music_src));
  PlayingSound queue = AudioControllerBase::Play({"Voice-A", "||0.5", "Voice-B", "||2", "Voice-A"})
                           .LikeVoice()
                           .OnStop(Action([&] { events.push_back("queue stopped"); }))
                           .OnComplete(Action([&] { events.push_back("queue completed"); }))
                           .Start();
  PlayingSound effect = AudioController::PlaySound("Click", StreamGroup::FX, 1, true);
  w.StepSeconds(1.2f);  // in the pause between the first two lines
  ASSERT_TRUE(queue.IsPlaying());

  // The gate as seen by each progress report (our listener runs after the
  // audio module's, which subscribed first).
  std::vector<std::pair<float, bool>> gate_at_progress;
  SceneLoaderBase::OnLoadProgressChange() +=
      [&](float p) { gate_at_progress.emplace_back(p, AudioControllerBase::valid_play); };
  bool obscured_seen = false;
  bool fx_and_voice_silent_at_obscure = false;
  SceneLoaderBase::OnScreenObscured() += Action([&] {
    obscured_seen = true;
    fx_and_voice_silent_at_obscure =
        AudioController::GetGroup(StreamGroup::FX).GetAllPlaying().empty() &&
        AudioController::GetGroup(StreamGroup::VOICE).GetAllPlaying().empty();
  });

  ASSERT_TRUE(SceneLoaderBase::SwitchToScene("Map", -1));
  ASSERT_TRUE(w.StepUntil([&] { return obscured_seen; }, 3));
  EXPECT_TRUE(fx_and_voice_silent_at_obscure);
  EXPECT_EQ(events, (std::vector<std::string>{"queue stopped"}));
  EXPECT_FALSE(queue.IsLive());
  EXPECT_FALSE(effect.IsLive());
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_FALSE(AudioControllerBase::IsValidPlay());

  // Refused while the gate is closed: empty, the stop listener a second
  // later, and a routine waiting on the empty handle until the gate opens.
  bool late_stop = false;
  PlayingSound refused = AudioControllerBase::Play({"Click"})
                             .OnStop(Action([&] { late_stop = true; }))
                             .OnComplete(Action([&] { events.push_back("never"); }))
                             .Start();
  EXPECT_TRUE(refused == PlayingSound::Empty());
  bool resumed = false;
  bool gate_when_resumed = false;
  auto waiter = [&](PlayingSound s) -> platform::Routine {
    co_yield s.Wait();
    resumed = true;
    gate_when_resumed = AudioControllerBase::IsValidPlay();
  };
  Kelto::CoroutineHandler::Start(waiter(refused), false);
  w.Step();
  EXPECT_FALSE(resumed);

  ASSERT_TRUE(w.StepUntilIdle(10));
  EXPECT_EQ(w.scenes().activeScene()->name(), "Map");
  ASSERT_FALSE(gate_at_progress.empty());
  bool saw_closed = false, saw_open = false;
  for (const auto& [p, open] : gate_at_progress) {
    EXPECT_EQ(open, p > 0.5f) << "progress " << p;
    (open ? saw_open : saw_closed) = true;
  }
  EXPECT_TRUE(saw_open);
  EXPECT_TRUE(resumed);
  EXPECT_TRUE(gate_when_resumed);
  w.StepSeconds(1.1f);
  EXPECT_TRUE(late_stop);
  EXPECT_EQ(events, (std::vector<std::string>{"queue stopped"}));

  // Music played through on the same pooled source; new sounds start again.
  EXPECT_TRUE(music.IsPlaying());
  platform::AudioSource* now = nullptr;
  ASSERT_TRUE(music.TryGetSource(now));
  EXPECT_EQ(now, music_src);
  EXPECT_TRUE(AudioController::PlaySound("Click").IsPlaying());
}

TEST(AudioTransitionTest, WithoutReleaseOnChangeSceneNothingStopsAtTransitions) {
  AudioWorld w;
  AudioControllerBase::ReleaseOnChangeScene(false);
  AudioControllerBase::ReleaseOnChangeScene(false);
  PlayingSound voice = AudioControllerBase::PlayVoice("Voice-B");
  bool obscured = false;
  SceneLoaderBase::OnScreenObscured() += Action([&] { obscured = true; });
  ASSERT_TRUE(SceneLoaderBase::SwitchToScene("Map", 0.2f));
  ASSERT_TRUE(w.StepUntil([&] { return obscured; }, 3));
  EXPECT_TRUE(voice.IsPlaying());  // the progress reports still move the gate
  ASSERT_TRUE(w.StepUntilIdle(10));

  // Re-enabled once, it stops sounds at the next transition again.
  AudioControllerBase::ReleaseOnChangeScene(true);
  AudioControllerBase::ReleaseOnChangeScene(true);
  PlayingSound next = AudioControllerBase::PlayVoice("Voice-B");
  obscured = false;
  ASSERT_TRUE(SceneLoaderBase::SwitchToScene("MainMenu", 0.2f));
  ASSERT_TRUE(w.StepUntil([&] { return obscured; }, 3));
  EXPECT_FALSE(next.IsLive());
}

}  // namespace
