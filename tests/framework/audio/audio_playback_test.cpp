// Playback: pooled streams, completion and stop, handles, the solo and
// duplicate rules, queues with pauses and repetitions, fades, phrases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_controller.h"
#include "audio/audio_stream.h"
#include "core/coroutine_handler.h"
#include "core/pause_manager.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/routine/routine.h"
#include "tests/framework/audio/audio_world.h"

namespace {

using Kelto::Action;
using Kelto::Audio::AudioController;
using Kelto::Audio::AudioControllerBase;
using Kelto::Audio::AudioHandler;
using Kelto::Audio::PlayingSound;
using Kelto::Audio::StreamGroup;
using testing_support::AudioWorld;

// Each test gets its own AudioWorld and an empty event list, since gtest builds a new fixture per
// test. Tests start sounds through the static controllers, then move time on by hand with the
// world's step calls. Listeners write labels into one shared vector, so a single comparison shows
// which callbacks ran, in what order, and which stayed silent.
class AudioPlaybackTest : public ::testing::Test {
 protected:
  AudioWorld w;
  std::vector<std::string> events;
  // The label is captured by copy and outlives the call, but the fixture is captured by pointer,
  // so the action may run only while the test object exists.
  Action Record(std::string what) {
    return Action([this, what] { events.push_back(what); });
  }
  // The result of TryGetSource is dropped and src starts as null, so callers that dereference the
  // pointer need a handle on a live pooled stream.
  platform::AudioSource* SourceOf(const PlayingSound& s) {
    platform::AudioSource* src = nullptr;
    s.TryGetSource(src);
    return src;
  }
};

TEST_F(AudioPlaybackTest, ASoundEndsByItselfStopListenersFirstAndItsHandleEmpties) {
  PlayingSound s = AudioControllerBase::Play({"Click"})
                       .OnComplete(Record("complete"))
                       .OnStop(Record("stop"))
                       .Start();
  ASSERT_TRUE(s.IsPlaying());
  EXPECT_NEAR(s.Length(), 0.5f, 1e-5f);
  w.StepSeconds(0.25f);
  // 0.5 s of clip less 0.25 s stepped leaves 0.25 s. The tolerance absorbs the rounding of time to
  // frames.
  EXPECT_NEAR(static_cast<float>(s), 0.25f, 0.02f);  // read as a number: the time left
  EXPECT_TRUE(events.empty());
  ASSERT_TRUE(w.StepUntil([&] { return !events.empty(); }, 1));
  // Completion was registered first, yet stop comes first here, so the order belongs to the stream
  // and not to registration.
  EXPECT_EQ(events, (std::vector<std::string>{"stop", "complete"}));
  EXPECT_FALSE(s.IsLive());
  EXPECT_FALSE(s.IsPlaying());

  // A kept handle gives neutral answers, logging for all but a few queries.
  w.log().Clear();
  // The neutral answer is 0.1 and not zero, here and for Length below.
  EXPECT_FLOAT_EQ(s.TimeLeft(), 0.1f);
  EXPECT_TRUE(w.log().Contains("Can not access the stream because it is already completed!"));
  // Cleared again so that the check after Stop covers only Length and Stop, the calls that must
  // stay quiet on an ended sound.
  w.log().Clear();
  EXPECT_FLOAT_EQ(s.Length(), 0.1f);
  s.Stop();
  EXPECT_FALSE(w.log().Contains("already completed"));
  EXPECT_FLOAT_EQ(s.Volume(), 1.0f);
  EXPECT_EQ(s.Loops(), 0);
}

TEST_F(AudioPlaybackTest, AnOldHandleNeverReachesTheNextSoundOnTheSamePooledStream) {
  PlayingSound first = AudioController::PlaySound("Click");
  platform::AudioSource* src = SourceOf(first);
  // Stopping before the next start is what frees the source. With the first sound still running,
  // the pool would have to add a second stream.
  first.Stop();
  PlayingSound second = AudioController::PlaySound("Voice-A");
  EXPECT_EQ(SourceOf(second), src);  // the pool reuses the idle source
  // Each call in this chain would change the new sound if the old handle were matched by its
  // source alone. The checks below cover stop, pause and volume in turn.
  first.Stop().Volume(0.1f).Pause(true);
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_FALSE(second.IsPaused());
  EXPECT_FLOAT_EQ(second.Volume(), 1.0f);
  EXPECT_FALSE(first == second);
}

TEST_F(AudioPlaybackTest, ThePoolGrowsOnlyWhenEveryStreamIsBusy) {
  auto& fx = AudioController::GetGroup(StreamGroup::FX);
  PlayingSound a = AudioController::PlaySound("Click");
  PlayingSound b = AudioController::PlaySound("Voice-A");
  EXPECT_NE(SourceOf(a), SourceOf(b));
  EXPECT_EQ(fx.elements.size(), 2u);
  // Voice-A outlasts the 0.5 s Click started just before it, so once b has ended both streams are
  // idle and the next two sounds can take them.
  ASSERT_TRUE(w.StepUntil([&] { return !b.IsLive(); }, 2));
  PlayingSound c = AudioController::PlaySound("Click");
  PlayingSound d = AudioController::PlaySound("Click");
  EXPECT_EQ(fx.elements.size(), 2u);
  // Counting the components as well as the elements would reveal a source added to the parent
  // object but not entered in the group.
  EXPECT_EQ(fx.src_parent->GetComponents<platform::AudioSource>().size(), 2u);
  EXPECT_EQ(fx.GetAllPlaying().size(), 2u);
}

TEST_F(AudioPlaybackTest, HandlesCompareEqualWhenBothEmptyOrOnTheSameStream) {
  PlayingSound a = AudioController::PlaySound("Voice-A");
  // The lookup ignores case: "voice-a" finds the stream started as "Voice-A".
  PlayingSound a2 = AudioController::GetGroup(StreamGroup::FX).GetPlaying("voice-a");
  PlayingSound b = AudioController::PlaySound("Voice-B");
  PlayingSound missing = AudioController::PlaySound("No such sound");
  struct Case {
    const char* what;
    // References, so the table compares the handles above themselves and not copies of them.
    const PlayingSound& x;
    const PlayingSound& y;
    bool equal;
  };
  const PlayingSound none;
  const Case cases[] = {
      {"two empties", PlayingSound::Empty(), missing, true},
      {"none and empty", none, PlayingSound::Empty(), true},
      {"live and empty", a, PlayingSound::Empty(), false},
      {"same stream", a, a2, true},
      {"other streams", a, b, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.x == c.y, c.equal) << c.what;
    EXPECT_EQ(c.x != c.y, !c.equal) << c.what;
  }
  EXPECT_TRUE(a.Equals(a2));
  // Equal live handles must hash alike, or a hashed container would treat them as different keys.
  EXPECT_EQ(a.Hash(), a2.Hash());
  // Equals is stricter than ==: the table holds these same two empty handles to be ==, yet Equals
  // tells them apart.
  EXPECT_FALSE(PlayingSound::Empty().Equals(missing));
  // Only a is stopped, but a2 refers to the same stream and so turns empty with it.
  a.Stop();
  EXPECT_TRUE(a == PlayingSound::Empty());  // stopped: empty for good
  EXPECT_TRUE(a2 == PlayingSound::Empty());
}

TEST_F(AudioPlaybackTest, StopCallsStopListenersButNotCompletion) {
  PlayingSound s = AudioController::PlaySound("Voice-B");
  s.OnComplete(Record("complete")).OnStop(Record("stop"));
  s.Stop();
  // Voice-B lasts 2 s, so 3 s runs past its natural end and a completion call that was merely late
  // would show up.
  w.StepSeconds(3);
  EXPECT_EQ(events, (std::vector<std::string>{"stop"}));
}

TEST_F(AudioPlaybackTest, ListenersOnAnEmptyHandleRunOnTheNextFrame) {
  PlayingSound s = AudioController::PlaySound("Click");
  s.Stop();
  s.OnComplete(Record("complete on stopped"));
  PlayingSound::Empty().OnStop(Record("stop on empty"));
  // A request with nothing to play calls both of its listeners next frame.
  AudioControllerBase::Play(std::vector<std::string>{"No such sound"})
      .OnComplete(Record("complete of nothing"))
      .OnStop(Record("stop of nothing"))
      .Start();
  // Nothing may run inside the registering call itself. Callers can rely on their own code
  // finishing before the listener fires.
  EXPECT_TRUE(events.empty());
  w.Step(2);
  EXPECT_EQ(events, (std::vector<std::string>{"complete on stopped", "stop on empty",
                                              "complete of nothing", "stop of nothing"}));
}

TEST_F(AudioPlaybackTest, BadRequestsAreLoggedAndGiveEmptyHandles) {
  struct Case {
    const char* what;
    // Stored as a function so that each request is made inside the loop, after the log was
    // cleared, and its error can be counted on its own.
    std::function<PlayingSound()> start;
    const char* line;
  };
  const Case cases[] = {
      {"no clips",
       [] { return AudioControllerBase::Play(std::vector<Kelto::Audio::ClipPtr>{}).Start(); },
       "ArgumentNull - AudioClips can not be empty!"},
      {"null clip",
       [] {
         return AudioControllerBase::Play(std::vector<Kelto::Audio::ClipPtr>{nullptr}).Start();
       },
       "You're trying to play a NULL AudioClip! Check it."},
      {"no names", [] { return AudioControllerBase::Play(std::vector<std::string>{}).Start(); },
       "ArgumentNull - Audio clip names can not be empty!"},
      {"queue of unknown names",
       [] {
         // The pause token counts towards the logged length: two names and one token give 3.
         return AudioControllerBase::Play({"nope", "||0.5", "neither"}).Start();
       },
       "No sound was found for a queue! Sound Names: Length = 3"},
  };
  for (const auto& c : cases) {
    w.log().Clear();
    PlayingSound s = c.start();
    EXPECT_TRUE(s == PlayingSound::Empty()) << c.what;
    EXPECT_FALSE(s.allowWarnings()) << c.what;
    EXPECT_EQ(w.log().Count(platform::LogLevel::Error, c.line), 1) << c.what;
  }
}

TEST_F(AudioPlaybackTest, FixedSettingsAreRefusedAfterStartOthersReachTheSound) {
  AudioHandler h = AudioControllerBase::Play({"Voice-B"});
  PlayingSound s = h.Start();
  w.log().Clear();
  // A refused setter still returns the handler, so the chain goes on and all five refusals land in
  // the log.
  h.Group(2).AllowDuplicate(false).IgnorePause(true).Intervals({1}).StartTime(1);
  for (const char* setting : {"Group", "AllowDuplicate", "Ignore Pause", "Intervals", "StartTime"})
    EXPECT_TRUE(w.log().Contains(std::string("Can't be changed ") + setting + " after start"))
        << setting;
  // Still the default group, not the 2 asked for above.
  EXPECT_EQ(h.stream_group_id, 0);
  EXPECT_TRUE(h.intervals.empty());
  h.Volume(0.25f).Pitch(2);
  EXPECT_FLOAT_EQ(s.Volume(), 0.25f);
  EXPECT_FLOAT_EQ(s.Pitch(), 2);
  h.Volume(-3);  // negative means 1
  EXPECT_FLOAT_EQ(s.Volume(), 1);
  EXPECT_TRUE(h.isSoundStarted());
  EXPECT_TRUE(h.Playing() == s);  // no second start
  EXPECT_EQ(AudioController::GetGroup(StreamGroup::FX).GetAllPlaying().size(), 1u);
}

TEST_F(AudioPlaybackTest, MusicIsSoloAndNotRestartedByTheSameName) {
  PlayingSound a = AudioControllerBase::PlayMusic("Tune-A");
  w.StepSeconds(1);
  // The name matches without regard to case. The request does not start a new stream but passes
  // its volume on to the running one.
  PlayingSound again = AudioControllerBase::PlayMusic("tune-a", 0.5f);
  EXPECT_TRUE(again == a);
  EXPECT_NEAR(a.Time(), 1.0f, 0.05f);  // nothing restarted
  EXPECT_FLOAT_EQ(a.Volume(), 0.5f);
  EXPECT_TRUE(a.Loop());

  PlayingSound b = AudioControllerBase::PlayMusic("Tune-B");
  EXPECT_FALSE(a.IsLive());
  EXPECT_TRUE(b.IsPlaying());
  EXPECT_EQ(AudioController::GetGroup(StreamGroup::MUSIC).GetAllPlaying().size(), 1u);
  w.StepSeconds(7);  // looping music never completes
  EXPECT_TRUE(b.IsPlaying());
}

TEST_F(AudioPlaybackTest, SoloKeepsSoundsThatOthersWaitFor) {
  auto& voice = AudioController::GetGroup(StreamGroup::VOICE);
  voice.Solo(true);
  // The OnComplete listener is what shields this sound from the solo rule. The next sound, started
  // without one, is stopped.
  PlayingSound waited =
      AudioControllerBase::Play({"Voice-B"}).LikeVoice().OnComplete(Record("done")).Start();
  PlayingSound plain = AudioControllerBase::PlayVoice("Voice-A");
  // Starting Voice-A already applied the solo rule to Voice-B. Clearing here ties the message
  // below to the start of Click.
  w.log().Clear();
  PlayingSound next = AudioControllerBase::PlayVoice("Click");
  EXPECT_TRUE(waited.IsPlaying());
  EXPECT_FALSE(plain.IsLive());
  EXPECT_TRUE(next.IsPlaying());
  EXPECT_TRUE(
      w.log().Contains("[VOICE] Sound Voice-B cannot be stopped due to SOLO playback, as "
                       "it has listeners for OnComplete."));
}

TEST_F(AudioPlaybackTest, AVoiceLineAlreadyPlayingIsReusedWithTheNewVolume) {
  PlayingSound first = AudioControllerBase::PlayVoice("Voice-B", 1);
  w.StepSeconds(0.5f);
  PlayingSound second = AudioControllerBase::PlayVoice("VOICE-B", 0.4f);
  EXPECT_TRUE(first == second);
  EXPECT_FLOAT_EQ(first.Volume(), 0.4f);
  // Voice-B lasts 2 s and 0.5 s has played, leaving 1.5 s. A restart would put this back near 2.
  EXPECT_NEAR(first.TimeLeft(), 1.5f, 0.05f);
  // Duplicates are allowed by default.
  PlayingSound third = AudioController::PlaySound("Voice-B", StreamGroup::VOICE);
  EXPECT_FALSE(third == first);
}

TEST_F(AudioPlaybackTest, PauseTokensBecomeIntervalsAndTheTrailingPauseDelaysCompletion) {
  AudioHandler h = AudioControllerBase::Play({"Click", "||0.5", "||0.25", "Voice-A", "||1"});
  EXPECT_EQ(h.audio_clips.size(), 2u);
  // Entry i is the pause before clip i and the last entry follows the final clip, so two clips
  // give three entries. Nothing precedes Click (0), the adjacent tokens add up to 0.5 + 0.25 =
  // 0.75 before Voice-A, and 1 trails.
  EXPECT_EQ(h.intervals, (std::vector<float>{0, 0.75f, 1}));
  // Unparsable tokens and unknown names are skipped.
  AudioHandler odd = AudioControllerBase::Play({"||x", "Click", "unknown", "||0.5"});
  EXPECT_EQ(odd.audio_clips.size(), 1u);
  // "||x" adds nothing, so the first entry stays 0. "unknown" yields no clip, which makes the 0.5
  // the pause after Click.
  EXPECT_EQ(odd.intervals, (std::vector<float>{0, 0.5f}));
  odd.DisableWarning();

  // One name and a trailing pause of 1 s.
  AudioHandler one = AudioControllerBase::Play({"Click", "||1"});
  const float full = one.CalculateFullLength();
  EXPECT_NEAR(full, 0.1f + 1.0f / 60 + 0.5f, 1e-4f);  // the trailing pause is not counted
  PlayingSound s = one.OnComplete(Record("complete")).Start();
  EXPECT_TRUE(s.IsSequence());
  // Read before any frame has passed, so the time left equals the full length exactly.
  EXPECT_FLOAT_EQ(s.TimeLeft(), full);  // a queue answers its whole length
  w.StepSeconds(0.6f);
  EXPECT_FALSE(SourceOf(s)->isPlaying());  // the clip is done, the pause runs
  // The handle follows the queue and not the source, so it still counts as playing while the
  // source is silent.
  EXPECT_TRUE(s.IsPlaying());
  w.StepSeconds(0.8f);  // 1.4 s in: still within the trailing pause
  EXPECT_TRUE(events.empty());
  // Click's 0.5 s and the 1 s pause end at about 1.5 s. With 1.4 s gone, another 0.5 s is enough.
  ASSERT_TRUE(w.StepUntil([&] { return !events.empty(); }, 0.5f));
  EXPECT_FALSE(s.IsLive());
}

TEST_F(AudioPlaybackTest, RepetitionsBeforeStartPlayAQueueLoopingPlaysForEver) {
  int played = 0;
  // Loops gives the total number of plays, not the extra ones: 3 means three.
  PlayingSound s = AudioControllerBase::Play({"Click"}).Loops(3).OnComplete(Record("done")).Start();
  EXPECT_TRUE(s.IsSequence());
  // Taken once, before stepping, because the same source serves every repetition and the handle
  // empties when the queue ends.
  platform::AudioSource* src = SourceOf(s);
  bool was_playing = false;
  for (int i = 0; i < 200 && events.empty(); ++i) {
    const bool now = src->isPlaying();
    // Counts changes from silent to playing. This relies on at least one silent frame between
    // repetitions; without it two plays would count as one.
    if (now && !was_playing) ++played;
    was_playing = now;
    w.Step();
  }
  EXPECT_EQ(played, 3);
  EXPECT_EQ(events, (std::vector<std::string>{"done"}));

  PlayingSound looped = AudioControllerBase::Play({"Click"}).Loop(true).Start();
  // Looping is left to a single stream, unlike the counted repetitions above, which became a
  // queue.
  EXPECT_FALSE(looped.IsSequence());
  EXPECT_TRUE(looped.Loop());
  EXPECT_EQ(looped.Loops(), -1);
  // Six times the length of the 0.5 s clip.
  w.StepSeconds(3);
  EXPECT_TRUE(looped.IsPlaying());

  // Looping switched off later: the clip completes at its end.
  looped.OnComplete(Record("looped done")).Loop(false);
  // The "done" of the first sound is still in the list, so the new completion makes it two.
  ASSERT_TRUE(w.StepUntil([&] { return events.size() == 2; }, 1));
  EXPECT_FALSE(looped.IsLive());
}

TEST_F(AudioPlaybackTest, FadesMoveTheOwnVolumeAndAreReplacedOrCancelled) {
  PlayingSound s = AudioController::PlaySound("Tune-A");
  s.FadeVolume(0, 1, Record("first fade"));
  w.StepSeconds(0.5f);
  // Halfway through a 1 s fade from 1 to 0.
  EXPECT_NEAR(s.Volume(), 0.5f, 0.05f);
  s.FadeVolume(1, 0.5f, Record("second fade"));
  ASSERT_TRUE(w.StepUntil([&] { return !events.empty(); }, 1));
  // The first fade would have ended at about this time too. Its missing label shows that a
  // replaced fade drops its callback.
  EXPECT_EQ(events, (std::vector<std::string>{"second fade"}));
  EXPECT_FLOAT_EQ(s.Volume(), 1);

  // A stop during a fade cancels it, and its callback never runs.
  s.FadeVolume(0, 1, Record("cancelled"));
  w.StepSeconds(0.2f);
  s.Stop();
  // 0.8 s of the fade was left, so 1.5 s passes the moment at which the callback would have run.
  w.StepSeconds(1.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"second fade"}));

  // Duration 0: at once and not clamped.
  PlayingSound t = AudioController::PlaySound("Tune-A");
  t.FadeVolume(1.5f, 0, Record("at once"));
  EXPECT_FLOAT_EQ(t.Volume(), 1.5f);
  EXPECT_EQ(events.back(), "at once");
}

TEST_F(AudioPlaybackTest, StopWithAFadeEndsTheSoundWhenTheFadeEnds) {
  PlayingSound s = AudioController::PlaySound("Tune-A");
  s.OnStop(Record("stop"));
  s.Stop(0.5f);
  w.StepSeconds(0.25f);
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_LT(s.Volume(), 1);
  ASSERT_TRUE(w.StepUntil([&] { return !events.empty(); }, 1));
  EXPECT_FALSE(s.IsLive());
  // A short clip fades for its time left only.
  PlayingSound c = AudioController::PlaySound("Click");
  c.Stop(10);
  // The 10 s fade is cut to the clip's 0.5 s, so the sound is gone well within this limit.
  ASSERT_TRUE(w.StepUntil([&] { return !c.IsLive(); }, 1));
}

TEST_F(AudioPlaybackTest, PhrasesTellTheAnimationAndAreSkippedInAMutedGroup) {
  std::vector<bool> talking;
  platform::Delegate<void(bool)> animate = [&](bool t) { talking.push_back(t); };
  AudioController::MuteStreams(StreamGroup::VOICE, true);
  PlayingSound muted = AudioControllerBase::Play({"Voice-A"}).StartPhrase(animate);
  // A skipped phrase returns an empty handle and does not call the animation even once, so no
  // talking state is left to undo.
  EXPECT_TRUE(muted.IsNone());
  EXPECT_TRUE(talking.empty());
  EXPECT_TRUE(AudioController::GetGroup(StreamGroup::VOICE).GetAllPlaying().empty());

  AudioController::MuteStreams(StreamGroup::VOICE, false);
  PlayingSound line = AudioControllerBase::Play({"Voice-A"}).StartPhrase(animate);
  EXPECT_TRUE(line.IsPlaying());
  // The request never named a group: StartPhrase itself puts the line in VOICE.
  EXPECT_EQ(AudioController::GetGroup(StreamGroup::VOICE).GetAllPlaying().size(), 1u);
  EXPECT_EQ(talking, (std::vector<bool>{true}));
  // The second call is the false at the end of the line, matching the true at its start.
  ASSERT_TRUE(w.StepUntil([&] { return talking.size() == 2; }, 2));
  EXPECT_FALSE(talking.back());
}

TEST_F(AudioPlaybackTest, ARoutineWaitsOnAHandleUntilTheLineEnds) {
  bool resumed = false;
  // The captures live in this lambda object and not in the coroutine's frame, so script must stay
  // in scope until the routine has finished.
  auto script = [&]() -> platform::Routine {
    co_yield AudioController::PlaySound("Voice-A", StreamGroup::VOICE);
    resumed = true;
  };
  Kelto::CoroutineHandler::Start(script(), false);
  // Just short of the end of Voice-A, so resuming here would mean the routine did not wait for the
  // whole line.
  w.StepSeconds(0.9f);
  EXPECT_FALSE(resumed);
  ASSERT_TRUE(w.StepUntil([&] { return resumed; }, 0.5f));
}

TEST_F(AudioPlaybackTest, ThePauseManagerHoldsTheOutput) {
  PlayingSound s = AudioController::PlaySound("Tune-A");
  // Serves as the control: it must keep advancing while the other sound is held.
  PlayingSound free = AudioControllerBase::Play({"Tune-B"}).IgnorePause(true).Start();
  w.StepSeconds(0.5f);
  Kelto::PauseManager::SetPause(true);
  EXPECT_TRUE(AudioControllerBase::IsPaused());
  const float held = s.Time();
  const float running = free.Time();
  w.StepSeconds(1);
  // Compared exactly, since a held sound may not advance by even one frame.
  EXPECT_FLOAT_EQ(s.Time(), held);
  EXPECT_GT(free.Time(), running + 0.9f);
  Kelto::PauseManager::SetPause(false);
  EXPECT_FALSE(platform::AudioListener::pause());
  w.StepSeconds(0.5f);
  EXPECT_GT(s.Time(), held);
}

TEST_F(AudioPlaybackTest, PausingAStreamHoldsItsSourceNotItsQueue) {
  PlayingSound s = AudioController::PlaySound("Tune-A");
  w.StepSeconds(0.5f);
  s.Pause(true);
  EXPECT_TRUE(s.IsPaused());
  const float at = s.Time();
  // Longer than what is left of the clip, so without the pause the sound would have ended by now.
  w.StepSeconds(5);
  EXPECT_TRUE(s.IsLive());  // a paused source keeps the monitor waiting
  EXPECT_FLOAT_EQ(s.Time(), at);
  s.Pause(false);
  ASSERT_TRUE(w.StepUntil([&] { return !s.IsLive(); }, 4));
  // Pausing a stopped stream through its stream object is refused.
  auto stream = AudioController::GetGroup(StreamGroup::FX).elements.front();
  w.log().Clear();
  stream->Pause(true);
  EXPECT_TRUE(w.log().Contains("Pause is called on non-playing AudioStream"));
}

TEST_F(AudioPlaybackTest, CustomSourcesJoinTheGroupOnlyWhilePlaying) {
  platform::GameObject& owner = platform::GameObject::Create("Speaker");
  auto& src = owner.AddComponent<platform::AudioSource>();
  auto& fx = AudioController::GetGroup(StreamGroup::FX);
  // This overload plays on the caller's source and returns a number, not a handle: for a sound
  // just started, the clip's 0.5 s.
  float left =
      AudioController::PlaySound("Click", &src, StreamGroup::FX, 1, false, 1, Record("done"));
  EXPECT_NEAR(left, 0.5f, 1e-4f);
  EXPECT_EQ(fx.elements.size(), 1u);
  EXPECT_TRUE(src.isPlaying());
  // With no handle returned, a lookup by name is how the test gets one for this sound.
  PlayingSound handle = fx.GetPlaying("Click");
  platform::AudioSource* pooled = nullptr;
  EXPECT_FALSE(handle.TryGetSource(pooled));  // not a pooled stream
  ASSERT_TRUE(w.StepUntil([&] { return !events.empty(); }, 1));
  // Pooled streams stay in the group when they end, but a custom one is removed, which leaves the
  // group empty again.
  EXPECT_TRUE(fx.elements.empty());
}

}  // namespace
