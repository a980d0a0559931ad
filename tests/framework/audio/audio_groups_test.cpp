// Stream groups: preferences, volumes and fades, mutes, queries by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/kelto_ads.h"
#include "audio/audio_controller.h"
#include "audio/audio_core_bridge.h"
#include "audio/audio_stream.h"
#include "audio/music_ducking.h"
#include "core/next_frame_call.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/loop/time.h"
#include "platform/prefs/prefs.h"
#include "tests/framework/audio/audio_world.h"

namespace {

using Kelto::Audio::AudioController;
using Kelto::Audio::AudioControllerBase;
using Kelto::Audio::AudioStreamContainer;
using Kelto::Audio::PlayingSound;
using Kelto::Audio::StreamGroup;
using testing_support::AudioWorld;
using testing_support::AudioWorldOptions;

// Keeps the order of the groups, so the comparisons below check the order as well as the
// selection.
std::vector<std::string> Names(const std::vector<AudioStreamContainer*>& groups) {
  std::vector<std::string> out;
  for (auto* g : groups) out.push_back(g->stream_type_name);
  return out;
}

TEST(AudioGroupsTest, FirstStartGivesFullVolumeUnmutedGroupsOnPersistentHolders) {
  AudioWorld w;
  EXPECT_FLOAT_EQ(AudioControllerBase::GetVolume(), 1.0f);
  EXPECT_FALSE(AudioControllerBase::IsPaused());
  EXPECT_FALSE(Kelto::KeltoAds::soundsMuted());
  EXPECT_EQ(Names(AudioControllerBase::GetGroups()),
            (std::vector<std::string>{"FX", "VOICE", "MUSIC"}));
  // The flag selects by whether a group is music-like; without it all groups come back, in index
  // order.
  EXPECT_EQ(Names(AudioControllerBase::GetGroups(true)), (std::vector<std::string>{"MUSIC"}));
  EXPECT_EQ(Names(AudioControllerBase::GetGroups(false)),
            (std::vector<std::string>{"FX", "VOICE"}));
  for (auto* g : AudioControllerBase::GetGroups()) {
    EXPECT_FLOAT_EQ(g->volume, 1.0f) << g->stream_type_name;
    EXPECT_FALSE(g->IsMuted()) << g->stream_type_name;
    ASSERT_TRUE(g->src_parent);
    EXPECT_EQ(g->src_parent->name(), "[" + g->stream_type_name + "] AudioSources");
  }
  EXPECT_TRUE(AudioController::GetGroup(StreamGroup::MUSIC).Solo());
  EXPECT_FALSE(AudioController::GetGroup(StreamGroup::FX).Solo());
  // Three groups have the indexes 0 to 2, so both neighbours of that range must throw.
  EXPECT_THROW(AudioControllerBase::GetGroup(3), std::out_of_range);
  EXPECT_THROW(AudioControllerBase::GetGroup(-1), std::out_of_range);

  // The holders and their pooled sources outlive scene loads.
  AudioController::PlaySound("Click");
  // The address is kept to show that the very same holder survives the load, not a new one with
  // the same name. The click played before it leaves one pooled source to find afterwards.
  auto* holder = AudioController::GetGroup(StreamGroup::FX).src_parent.get();
  w.LoadScene("Map");
  auto& fx = AudioController::GetGroup(StreamGroup::FX);
  ASSERT_TRUE(fx.src_parent);
  EXPECT_EQ(fx.src_parent.get(), holder);
  EXPECT_EQ(fx.src_parent->GetComponents<platform::AudioSource>().size(), 1u);
}

// One stored preference and the state expected from it. `value` is a float for both kinds;
// `is_int` decides which setter writes it, since mutes are stored as integers and volumes as
// floats.
struct StoredCase {
  const char* what;
  const char* key;
  bool is_int;
  float value;
  bool fx_muted;
  float fx_volume;
  float main_volume;
  bool ads_muted;
};

TEST(AudioGroupsTest, StoredSettingsAreReadAtCreation) {
  // Each row stores a single key, so the columns that it does not touch expect the defaults:
  // unmuted, volume 1.
  const StoredCase cases[] = {
      {"mute 1 counts", "keltogroupmutedFX", true, 1, true, 1, 1, false},
      {"only 1 counts as muted", "keltogroupmutedFX", true, 2, false, 1, 1, false},
      {"group volume", "keltogroupvolumeFX", false, 0.4f, false, 0.4f, 1, false},
      {"quiet main volume tells the ads", "KeltoMainVolume", false, 0.005f, false, 1, 0.005f, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AudioWorldOptions o;
    // Runs before the audio layer is created. Written any later, the values would be missed,
    // because they are read at creation.
    o.before_audio = [&] {
      if (c.is_int)
        platform::Prefs::SetInt(c.key, static_cast<int>(c.value));
      else
        platform::Prefs::SetFloat(c.key, c.value);
    };
    // A new world per row, so that each one goes through creation with its own store.
    AudioWorld w(o);
    auto& fx = AudioController::GetGroup(StreamGroup::FX);
    EXPECT_EQ(fx.IsMuted(), c.fx_muted);
    EXPECT_FLOAT_EQ(fx.volume, c.fx_volume);
    EXPECT_FLOAT_EQ(AudioControllerBase::GetVolume(), c.main_volume);
    EXPECT_EQ(Kelto::KeltoAds::soundsMuted(), c.ads_muted);
  }
}

TEST(AudioGroupsTest, SavedVolumesAndMutesComeBackInTheNextRun) {
  AudioWorld w;
  AudioController::GetGroup(StreamGroup::VOICE).SetVolume(0.3f, true);
  // Saving a group's setting also queues a save of the preferences for the next frame; the step
  // below runs it and empties the queue.
  EXPECT_TRUE(Kelto::NextFrameCall::Contains(Kelto::NextFrameCall::savePrefsAction()));
  AudioController::GetGroup(StreamGroup::MUSIC).Mute(true, true);
  AudioController::GetGroup(StreamGroup::FX).SetVolume(0.9f, false);  // not saved
  w.Step();
  EXPECT_FALSE(Kelto::NextFrameCall::Contains(Kelto::NextFrameCall::savePrefsAction()));

  // The main volume is stored without a save of its own.
  AudioControllerBase::SetVolume(0.5f, true);
  EXPECT_FALSE(Kelto::NextFrameCall::Contains(Kelto::NextFrameCall::savePrefsAction()));
  // The fallback of -1 is no valid volume or mute value, so a missing key cannot pass for a stored
  // one.
  EXPECT_FLOAT_EQ(platform::Prefs::GetFloat("KeltoMainVolume", -1), 0.5f);
  EXPECT_FLOAT_EQ(platform::Prefs::GetFloat("keltogroupvolumeVOICE", -1), 0.3f);
  EXPECT_EQ(platform::Prefs::GetInt("keltogroupmutedMUSIC", -1), 1);
  EXPECT_FALSE(platform::Prefs::HasKey("keltogroupvolumeFX"));

  AudioControllerBase::Reset();  // a new run over the same store
  // The listener still has the old run's volume. Set to 1 here, it makes sure that the 0.5
  // expected below comes from the store.
  platform::AudioListener::volume(1);
  EXPECT_FLOAT_EQ(AudioControllerBase::GetVolume(), 0.5f);
  EXPECT_FLOAT_EQ(AudioController::GetGroup(StreamGroup::VOICE).volume, 0.3f);
  EXPECT_TRUE(AudioController::GetGroup(StreamGroup::MUSIC).IsMuted());
  // The 0.9 was set without saving, so the new run starts this group at the default.
  EXPECT_FLOAT_EQ(AudioController::GetGroup(StreamGroup::FX).volume, 1.0f);

  AudioController::GetGroup(StreamGroup::MUSIC).Mute(false, true);
  // Unmuting writes a 0 and keeps the key; a removed key would give -1 here.
  EXPECT_EQ(platform::Prefs::GetInt("keltogroupmutedMUSIC", -1), 0);
}

// The fourth entry has no name of its own and gets one from its position. That name also goes into
// the preference key, space included, so moving such a group in the settings would separate it
// from its saved volume.
TEST(AudioGroupsTest, AFourthGroupIsNamedByItsIndex) {
  AudioWorldOptions o;
  o.settings_json =
      R"({"audio_groups": [{"isMusicLike": false, "isSoloGroup": false, "volume_multiplier": 0.8},
           {"isMusicLike": false, "isSoloGroup": false, "volume_multiplier": 1},
           {"isMusicLike": true, "isSoloGroup": true, "volume_multiplier": 0.3},
           {"isMusicLike": true, "isSoloGroup": false, "volume_multiplier": 0.5}]})";
  AudioWorld w(o);
  ASSERT_EQ(AudioControllerBase::GroupCount(), 4u);
  auto& extra = AudioControllerBase::GetGroup(3);
  EXPECT_EQ(extra.stream_type_name, "Id 3");
  EXPECT_EQ(Names(AudioControllerBase::GetGroups(true)),
            (std::vector<std::string>{"MUSIC", "Id 3"}));
  extra.SetVolume(0.25f, true);
  EXPECT_FLOAT_EQ(platform::Prefs::GetFloat("keltogroupvolumeId 3", -1), 0.25f);
  ASSERT_TRUE(extra.src_parent);
  EXPECT_EQ(extra.src_parent->name(), "[Id 3] AudioSources");
}

// Sounds count as enabled when the main volume is above 0 and at least one group is unmuted. With
// volume 1 and only MUSIC open the answer is yes; with volume 0 and nothing muted it is no.
TEST(AudioGroupsTest, EnabledSoundsNeedTheMainVolumeAndOneUnmutedGroup) {
  struct Case {
    float main;
    bool fx, voice, music;
    bool enabled;
  };
  const Case cases[] = {
      {1, false, false, false, true}, {0, false, false, false, false}, {1, true, true, true, false},
      {1, true, true, false, true},   {0.5f, true, false, true, true},
  };
  AudioWorld w;
  // Each row sets the main volume and all three mutes, so nothing carries over from the row before
  // in the shared world.
  for (const auto& c : cases) {
    AudioControllerBase::SetVolume(c.main);
    AudioController::MuteStreams(StreamGroup::FX, c.fx);
    AudioController::MuteStreams(StreamGroup::VOICE, c.voice);
    AudioController::MuteStreams(StreamGroup::MUSIC, c.music);
    EXPECT_EQ(AudioControllerBase::IsEnabledSounds(), c.enabled)
        << c.main << " " << c.fx << c.voice << c.music;
  }
  AudioControllerBase::Mute(true);
  EXPECT_TRUE(AudioControllerBase::IsMuted());
  AudioControllerBase::Mute(false);
  EXPECT_FALSE(AudioControllerBase::IsMuted());
}

// Music steps back under a voice line and comes back after it, whatever
// volume the player gave it.
TEST(AudioGroupsTest, MusicDucksWhileAVoiceLinePlays) {
  using Kelto::Audio::MusicDucking;
  AudioWorld w;
  auto& music = AudioController::GetGroup(StreamGroup::MUSIC);
  // Half volume, so that a return to the player's level can be told from a return to full volume.
  music.SetVolume(0.5f);
  PlayingSound tune = AudioController::PlaySound("Tune-A", StreamGroup::MUSIC, 1, true);
  platform::AudioSource* src = nullptr;
  ASSERT_TRUE(tune.TryGetSource(src));
  // Measured and not computed, so the checks below hold whatever multiplier the music group has.
  const float full = src->volume();
  ASSERT_GT(full, 0);
  w.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(src->volume(), full);  // nobody speaks

  AudioController::PlaySound("Voice-A", StreamGroup::VOICE);  // 1 s
  // Long enough for the way down with 0.1 s to spare, while the voice line of 1 s still plays.
  w.StepSeconds(MusicDucking::kDownSeconds + 0.1f);
  EXPECT_NEAR(src->volume(), full * MusicDucking::kDuckedLevel, 1e-4f);
  // Ducking acts on the loudness of the source and leaves the group's field alone, so a saved or
  // displayed volume does not change with it.
  EXPECT_FLOAT_EQ(music.volume, 0.5f);  // the player's volume is untouched

  // Counted from the start of the line, it ends at 1 s and the way up needs kUpSeconds more; the
  // time already spent going down is the margin.
  w.StepSeconds(1 + MusicDucking::kUpSeconds);
  EXPECT_NEAR(src->volume(), full, 1e-4f);
}

TEST(AudioGroupsTest, SourceLoudnessIsGroupVolumeTimesMultiplierTimesOwnVolume) {
  AudioWorld w;
  auto& fx = AudioController::GetGroup(StreamGroup::FX);  // multiplier 0.8
  PlayingSound s = AudioController::PlaySound("Click", StreamGroup::FX, 0.5f);
  platform::AudioSource* src = nullptr;
  ASSERT_TRUE(s.TryGetSource(src));
  // Group volume 1 times multiplier 0.8 times own volume 0.5 gives 0.4. With the group at 0.5
  // below, the same product gives 0.2.
  EXPECT_FLOAT_EQ(src->volume(), 0.8f * 0.5f);
  std::vector<float> told;
  std::vector<float> field_during;
  // The event carries the group volume with the multiplier applied, 0.5 times 0.8 or 0.4, and is
  // raised before the field changes. A listener must use its argument, because the field still
  // says 1.
  fx.OnGroupVolumeChanged += [&](float f) {
    told.push_back(f);
    field_during.push_back(fx.volume);
  };
  fx.SetVolume(0.5f);
  EXPECT_FLOAT_EQ(src->volume(), 0.5f * 0.8f * 0.5f);
  EXPECT_EQ(told, (std::vector<float>{0.5f * 0.8f}));
  EXPECT_EQ(field_during, (std::vector<float>{1.0f}));  // the old value during the event

  // Not clamped when immediate.
  fx.SetVolume(1.5f);
  EXPECT_FLOAT_EQ(fx.volume, 1.5f);
  fx.SetVolume(1.0f, 0.0f);  // duration 0 is immediate too
  EXPECT_FLOAT_EQ(fx.volume, 1.0f);
}

TEST(AudioGroupsTest, AFailingVolumeListenerIsLoggedAndTheChangeHolds) {
  AudioWorld w;
  auto& fx = AudioController::GetGroup(StreamGroup::FX);
  // The event comes before the field is written, so an exception that escaped from here would lose
  // the new volume. It is caught and logged with the group's name instead.
  fx.OnGroupVolumeChanged += [](float) { throw std::runtime_error("listener broke"); };
  fx.SetVolume(0.2f);
  EXPECT_FLOAT_EQ(fx.volume, 0.2f);
  EXPECT_TRUE(w.log().Contains("Audio group FX"));
  EXPECT_TRUE(w.log().Contains("listener broke"));
}

TEST(AudioGroupsTest, GroupFadesMoveInStepsOfAFifthOfASecondAndClampTheTarget) {
  AudioWorld w;
  auto& music = AudioController::GetGroup(StreamGroup::MUSIC);
  std::vector<float> told;
  // The event includes the music multiplier of 0.3; dividing by it gives back the plain volume.
  music.OnGroupVolumeChanged += [&](float f) { told.push_back(f / 0.3f); };

  music.SetVolume(0.0f, 1.0f);  // 1 -> 0 in 1 s: steps of 0.2
  ASSERT_EQ(told.size(), 1u);   // the first step at once
  EXPECT_NEAR(music.volume, 0.8f, 1e-5f);
  // Still inside the first interval of 0.2 s, so no further step. At 0.25 s the second one has
  // taken the volume from 0.8 to 0.6.
  w.StepSeconds(0.1f);
  EXPECT_EQ(told.size(), 1u);
  w.StepSeconds(0.15f);
  EXPECT_NEAR(music.volume, 0.6f, 1e-5f);
  // An empty fadeVolumeAction marks the end of a fade; the limit of 2 s keeps a stuck one from
  // hanging the test.
  ASSERT_TRUE(w.StepUntil([&] { return !music.fadeVolumeAction; }, 2));
  // Compared exactly: the fade must end on the target itself, not on a sum of rounded steps.
  EXPECT_EQ(music.volume, 0.0f);
  // Five steps of 0.2; rounding may leave a last tiny one.
  EXPECT_GE(told.size(), 5u);
  EXPECT_LE(told.size(), 6u);

  // Time scale 0 does not hold a fade: it runs on real time.
  platform::Time::timeScale(0);
  music.SetVolume(1.5f, 0.4f);  // clamped to 1
  ASSERT_TRUE(w.StepUntil([&] { return !music.fadeVolumeAction; }, 2));
  platform::Time::timeScale(1);
  EXPECT_EQ(music.volume, 1.0f);

  // A new fade replaces the running one; the target is saved at once.
  music.SetVolume(0.0f, 2.0f, true);
  w.StepSeconds(0.3f);
  // Does not save, so the store keeps the 0 of the first fade although the volume ends at 1. The
  // volume and the stored value can differ in this way.
  music.SetVolume(1.0f, 0.2f);
  ASSERT_TRUE(w.StepUntil([&] { return !music.fadeVolumeAction; }, 2));
  // The replaced fade would still have had time to run here; a second more shows that it no longer
  // pulls the volume down.
  w.StepSeconds(1);
  EXPECT_EQ(music.volume, 1.0f);
  EXPECT_FLOAT_EQ(platform::Prefs::GetFloat("keltogroupvolumeMUSIC", -1), 0.0f);
}

TEST(AudioGroupsTest, GroupMuteLeavesSelfMutedStreamsMuted) {
  AudioWorld w;
  auto& fx = AudioController::GetGroup(StreamGroup::FX);
  // Muted by its own handle, while `other` is muted through the group alone. The two reasons must
  // be kept apart, or unmuting the group would also let this one sound.
  PlayingSound self = AudioController::PlaySound("Voice-B").Mute(true);
  PlayingSound other = AudioController::PlaySound("Voice-A");
  platform::AudioSource *a = nullptr, *b = nullptr;
  ASSERT_TRUE(self.TryGetSource(a));
  ASSERT_TRUE(other.TryGetSource(b));
  std::vector<bool> told;
  fx.OnGroupMuted() += Kelto::ActionOf<bool>([&](bool m) { told.push_back(m); });

  fx.Mute(true);
  EXPECT_TRUE(a->mute());
  EXPECT_TRUE(b->mute());
  fx.Mute(false);
  EXPECT_TRUE(a->mute());
  EXPECT_FALSE(b->mute());
  // One event per change, carrying the new state.
  EXPECT_EQ(told, (std::vector<bool>{true, false}));

  // A sound started in a muted group starts muted.
  fx.Mute(true);
  PlayingSound late = AudioController::PlaySound("Click");
  platform::AudioSource* c = nullptr;
  ASSERT_TRUE(late.TryGetSource(c));
  EXPECT_TRUE(c->mute());
}

TEST(AudioGroupsTest, QueriesByNameIgnoreCaseAndAskListenersOnlyWithoutALocalMatch) {
  AudioWorld w;
  auto& fx = AudioController::GetGroup(StreamGroup::FX);
  std::vector<std::string> asked;
  // Listeners answer through `counter`: raising it above 0 makes the query true, which lets sounds
  // played outside the group count as playing.
  fx.OnSoundPlayingRequest += [&](const std::string& name, int& counter) {
    asked.push_back(name);
    if (name == "Elsewhere") ++counter;
  };
  std::vector<std::pair<std::string, int>> stopped;
  fx.OnStopSound += [&](const std::string& name, int& counter) {
    // Records the counter as it arrives, which is the number of sounds that the group has already
    // stopped itself.
    stopped.emplace_back(name, counter);
    if (name == "Elsewhere") counter += 2;
  };

  // Empty names: nothing asked, nothing logged, nothing raised.
  w.log().Clear();
  EXPECT_EQ(fx.StopSound(""), 0);
  EXPECT_FALSE(fx.IsSoundPlaying(""));
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(stopped.empty());
  EXPECT_FALSE(w.log().Contains("StopSound"));

  AudioController::PlaySound("Voice-A");
  AudioController::PlaySound("Voice-A");
  EXPECT_TRUE(AudioController::IsSoundPlaying("voice-a", StreamGroup::FX));
  EXPECT_TRUE(AudioControllerBase::IsSoundPlaying("VOICE-A"));
  // Both queries found a match in the group, so the listener was never asked. The next two names
  // have none: "Elsewhere" is true through the listener, "Nowhere" stays at 0.
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(fx.IsSoundPlaying("Elsewhere"));
  EXPECT_FALSE(fx.IsSoundPlaying("Nowhere"));
  EXPECT_EQ(asked, (std::vector<std::string>{"Elsewhere", "Nowhere"}));

  // Both copies of the sound are stopped and counted, despite the different case.
  EXPECT_EQ(AudioControllerBase::StopSound("VOICE-a", 0), 2);
  EXPECT_TRUE(w.log().Contains("StopSound VOICE-a with fade 0"));
  EXPECT_FALSE(fx.IsSoundPlayingAny());
  EXPECT_EQ(fx.StopSound("Elsewhere"), 2);  // what the listener handles counts
  // Unlike the playing query, a stop is announced even after a local match. The two entries are
  // the named calls; the one with an empty name added none.
  ASSERT_EQ(stopped.size(), 2u);
  // The listener gets the name as the caller spelled it, with the 2 sounds already stopped.
  EXPECT_EQ(stopped[0], std::make_pair(std::string("VOICE-a"), 2));
}

TEST(AudioGroupsTest, HandleTimeScaleMakesPitchFollowTheGameClock) {
  AudioWorld w;
  auto& fx = AudioController::GetGroup(StreamGroup::FX);
  PlayingSound s = AudioController::PlaySound("Tune-A").Pitch(1.5f);
  platform::AudioSource* src = nullptr;
  ASSERT_TRUE(s.TryGetSource(src));
  platform::Time::timeScale(0.5f);
  w.Step(2);
  // With the option off, a clock at half speed leaves the pitch alone even after two frames.
  EXPECT_FLOAT_EQ(src->pitch(), 1.5f);
  Kelto::AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
  EXPECT_TRUE(fx.HandleTimeScale());
  // The bridge reaches the group and its playing source at once, with no step in between: own
  // pitch 1.5 times time scale 0.5 is 0.75.
  EXPECT_FLOAT_EQ(src->pitch(), 0.75f);
  platform::Time::timeScale(1);
  w.Step(2);  // the stop monitor follows the clock
  EXPECT_FLOAT_EQ(src->pitch(), 1.5f);
  fx.HandleTimeScale(false);
}

}  // namespace
