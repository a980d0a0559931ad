// The settings facade: one switch for sounds and music, volumes and vibration
// through the services that persist them.
#include "game/progress/game_settings.h"

#include <gtest/gtest.h>

#include <vector>

#include "audio/audio_controller.h"
#include "audio/vibration.h"
#include "core/kelto_settings.h"
#include "platform/prefs/prefs.h"
#include "tests/common/world.h"

namespace {

using Game::GameSettings;
using Kelto::Audio::AudioController;
using Kelto::Audio::AudioControllerBase;
using Kelto::Audio::StreamGroup;

// Checks that the settings facade keeps no separate state for sound, music and vibration, but
// passes each call to the audio groups and the vibration service, which store the values in
// preferences. The tests change a setting through the facade, then look at the service, the stored
// key and the listeners that were told. Resetting a service in mid-test plays the part of a
// restart, after which the value has to come back from the store.
class GameSettingsTest : public ::testing::Test {
 protected:
  // The world member is built before this body runs and destroyed after the destructor's body, so
  // both resets happen while the world exists. Static service state would otherwise leak from one
  // test into the next.
  GameSettingsTest() { Reset(); }
  ~GameSettingsTest() override { Reset(); }
  static void Reset() {
    AudioControllerBase::Reset();
    Kelto::Vibration::Reset();
    Kelto::KeltoSettings::Reset();
  }
  testing_support::World w;
};

TEST_F(GameSettingsTest, OneSwitchMutesEveryGroupAndIsSaved) {
  EXPECT_TRUE(GameSettings::IsSoundsEnabled());
  EXPECT_TRUE(GameSettings::IsMusicEnabled());
  std::vector<bool> told;
  GameSettings::OnSoundsEnabled() += Kelto::ActionOf<bool>([&](bool on) { told.push_back(on); });

  // Either switch acts on all groups, which is why turning music off also makes the sounds query
  // return false and stores 1, meaning muted, under the effects key.
  GameSettings::EnableMusic(false);  // effects and voices go silent too
  for (auto* g : AudioControllerBase::GetGroups()) EXPECT_TRUE(g->IsMuted()) << g->stream_type_name;
  EXPECT_FALSE(GameSettings::IsSoundsEnabled());
  EXPECT_FALSE(GameSettings::IsMusicEnabled());
  EXPECT_EQ(platform::Prefs::GetInt("keltogroupmutedFX", -1), 1);
  EXPECT_EQ(platform::Prefs::GetInt("keltogroupmutedMUSIC", -1), 1);

  // The music switch reports the effects group.
  AudioController::MuteStreams(StreamGroup::FX, false);
  EXPECT_TRUE(GameSettings::IsMusicEnabled());

  // Unmuting one group directly, as above, does not notify the listener. Only the two facade calls
  // do, hence exactly false and then true in the list.
  GameSettings::EnableSounds(true);
  for (auto* g : AudioControllerBase::GetGroups()) EXPECT_FALSE(g->IsMuted());
  EXPECT_EQ(told, (std::vector<bool>{false, true}));

  AudioControllerBase::Reset();  // next run
  EXPECT_TRUE(GameSettings::IsSoundsEnabled());
}

TEST_F(GameSettingsTest, VolumesAreTheGroupsOwnAndSaved) {
  std::vector<float> music, sounds;
  // Kept in a named delegate so that the same object can be handed to the removal further down.
  platform::Delegate<void(float)> on_music = [&](float f) { music.push_back(f); };
  GameSettings::OnMusicVolumeChanged() += on_music;
  GameSettings::OnSoundsVolumeChanged() += [&](float f) { sounds.push_back(f); };

  GameSettings::SetMusicVol(0.5f);
  GameSettings::SetSoundsVol(0.25f);
  EXPECT_FLOAT_EQ(GameSettings::GetMusicVol(), 0.5f);
  EXPECT_FLOAT_EQ(GameSettings::GetSoundsVol(), 0.25f);
  // The voice group keeps its full volume: unlike the mute switch, the volume setters touch one
  // group each.
  EXPECT_FLOAT_EQ(AudioController::GetGroupVolume(StreamGroup::VOICE), 1.0f);
  EXPECT_FLOAT_EQ(platform::Prefs::GetFloat("keltogroupvolumeMUSIC", -1), 0.5f);
  EXPECT_FLOAT_EQ(platform::Prefs::GetFloat("keltogroupvolumeFX", -1), 0.25f);
  // Listeners get the group's effective factor (volume times multiplier).
  EXPECT_EQ(music, (std::vector<float>{0.5f * 0.3f}));
  EXPECT_EQ(sounds, (std::vector<float>{0.25f * 0.8f}));

  GameSettings::OnMusicVolumeChanged() -= on_music;
  GameSettings::SetMusicVol(1);
  // The list still holds only the first value, so the removed delegate was not called for the
  // change to 1.
  EXPECT_EQ(music.size(), 1u);
}

TEST_F(GameSettingsTest, VibrationIsTheServicesSettingAndSaved) {
  std::vector<bool> told;
  GameSettings::OnVibroEnabled() += [&](bool on) { told.push_back(on); };
  EXPECT_TRUE(GameSettings::IsVibroEnabled());
  GameSettings::EnableVibro(false);
  EXPECT_FALSE(GameSettings::IsVibroEnabled());
  // Stored as an integer, with 0 for off. The fallback of -1 would show up if nothing had been
  // written.
  EXPECT_EQ(platform::Prefs::GetInt("vibroEnabled", -1), 0);
  EXPECT_EQ(told, (std::vector<bool>{false}));
  Kelto::Vibration::Reset();
  EXPECT_FALSE(GameSettings::IsVibroEnabled());  // stored across runs
}

TEST_F(GameSettingsTest, TheLanguageIsTheLocalizationManagers) {
  const Kelto::Language before = GameSettings::GetCurrentLang();
  // The requested language always differs from the current one: Russian asks for English, anything
  // else asks for Russian. A change would therefore be visible in the check below.
  GameSettings::SetCurrentLang(before == Kelto::Language::Russian ? Kelto::Language::English
                                                                  : Kelto::Language::Russian);
  EXPECT_EQ(GameSettings::GetCurrentLang(), before);
}

}  // namespace
