// The sound settings toggle: what it shows, what a change does and keeps,
// and the toggles that hide themselves.
#include "ui/audio_toggle.h"

#include <gtest/gtest.h>

#include <string>

#include "audio/audio_controller_base.h"
#include "audio/vibration.h"
#include "platform/audio/audio_listener.h"
#include "platform/object/game_object.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/event_system.h"
#include "tests/framework/common/framework_world.h"

namespace {

using Kelto::Vibration;
using Kelto::Audio::AudioControllerBase;
using Kelto::Audio::AudioToggle;
using Kelto::Audio::Toggles;

// The Vibro toggle hides itself on the desktop profile, so the shared fixture runs as a phone. The
// profile goes into the options because the world is built from them.
testing_support::FrameworkWorldOptions Phone() {
  auto o = testing_support::Settled();
  o.world.profile = platform::Profile::Phone;
  return o;
}

// The type is assigned inside the callback, before the component wakes, because the toggle picks
// the state it shows, and whether to hide, by its type. Setting it on the returned object would
// come too late.
platform::GameObject& MakeToggle(Toggles type) {
  return platform::GameObject::Instantiate("AudioToggle", nullptr, [&](platform::GameObject& g) {
    g.AddComponent<AudioToggle>().ToggleType = type;
  });
}

// True means the controlled thing is off: a muted group gives an `isOn` of true. The value comes
// from the inner platform toggle, not from the audio or vibration state.
bool ShownOn(platform::GameObject& o) {
  return o.GetComponent<AudioToggle>()->toggle->isOn();
}

class AudioToggleTest : public ::testing::Test {
 protected:
  AudioToggleTest() : w(Phone()) {}
  testing_support::FrameworkWorld w;
};

TEST_F(AudioToggleTest, ShowsTheOffStateOfWhatItControls) {
  struct Case {
    Toggles type;
    bool off_before;
  };
  // The off states are set before any toggle exists, since a toggle takes over the state while it
  // is created. FX and Music stay on, which shows that the master mute does not leak into the
  // group toggles.
  AudioControllerBase::Mute(true);
  Vibration::SetEnabled(false);
  AudioControllerBase::GetGroup(1).Mute(true);  // voices
  for (const Case& c :
       {Case{Toggles::Sounds, true}, Case{Toggles::Vibro, true}, Case{Toggles::FX, false},
        Case{Toggles::Voice, true}, Case{Toggles::Music, false}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    platform::GameObject& o = MakeToggle(c.type);
    EXPECT_EQ(ShownOn(o), c.off_before);
    EXPECT_TRUE(o.GetComponent<AudioToggle>()->active);
  }
  // Showing the state changed nothing.
  EXPECT_TRUE(AudioControllerBase::IsMuted());
  EXPECT_FALSE(Vibration::IsEnabled());
  EXPECT_TRUE(AudioControllerBase::GetGroup(1).IsMuted());
  EXPECT_FALSE(AudioControllerBase::GetGroup(0).IsMuted());
}

TEST_F(AudioToggleTest, ATapSwitchesTheGroupsAndVibration) {
  platform::GameObject& sounds = MakeToggle(Toggles::Sounds);
  platform::GameObject& vibro = MakeToggle(Toggles::Vibro);
  platform::GameObject& fx = MakeToggle(Toggles::FX);
  platform::GameObject& voice = MakeToggle(Toggles::Voice);
  platform::GameObject& music = MakeToggle(Toggles::Music);
  // Everything starts switched on, so one tap each turns all of it off.
  for (platform::GameObject* o : {&sounds, &vibro, &fx, &voice, &music})
    platform::EventSystem::Get().Click(*o);
  EXPECT_TRUE(AudioControllerBase::IsMuted());
  EXPECT_FALSE(Vibration::IsEnabled());
  for (int group : {0, 1, 2}) EXPECT_TRUE(AudioControllerBase::GetGroup(group).IsMuted());

  // A second tap undoes the first: the master volume is back at 1, and group 2, the one behind the
  // Music toggle, is unmuted.
  platform::EventSystem::Get().Click(sounds);
  platform::EventSystem::Get().Click(music);
  EXPECT_FALSE(AudioControllerBase::IsMuted());
  EXPECT_FLOAT_EQ(AudioControllerBase::GetVolume(), 1.0f);
  EXPECT_FALSE(AudioControllerBase::GetGroup(2).IsMuted());
}

TEST_F(AudioToggleTest, SoundsAndVibrationAreKeptForTheNextRunAGroupIsNot) {
  platform::EventSystem::Get().Click(MakeToggle(Toggles::Sounds));
  platform::EventSystem::Get().Click(MakeToggle(Toggles::Vibro));
  platform::EventSystem::Get().Click(MakeToggle(Toggles::Music));
  w.Step(2);
  // The default of -1 is a value the test does not expect in the store, so a key that was never
  // written fails the check instead of passing as 0.
  EXPECT_FLOAT_EQ(platform::Prefs::GetFloat("KeltoMainVolume", -1), 0.0f);
  EXPECT_EQ(platform::Prefs::GetInt("vibroEnabled", -1), 0);
  EXPECT_FALSE(platform::Prefs::HasKey("keltogroupmutedMUSIC"));

  AudioControllerBase::Reset();  // a new run over the same store
  Vibration::Reset();
  // The listener's volume is raised by hand so that a Sounds toggle showing off can only come from
  // the stored 0. Music has no stored key and comes back unmuted.
  platform::AudioListener::volume(1);
  EXPECT_TRUE(ShownOn(MakeToggle(Toggles::Sounds)));
  EXPECT_TRUE(ShownOn(MakeToggle(Toggles::Vibro)));
  EXPECT_FALSE(ShownOn(MakeToggle(Toggles::Music)));
}

// No fixture here: each case needs a world with its own profile, built and torn down within one
// round of the loop.
TEST(AudioToggleHidingTest, TheDeprecatedMusicToggleAndVibrationOffAndroidHideThemselves) {
  struct Case {
    const char* name;
    platform::Profile profile;
    Toggles type;
    bool visible;
  };
  for (const Case& c :
       {Case{"deprecated on the phone", platform::Profile::Phone, Toggles::MusicDeprecated, false},
        Case{"vibration on the desktop", platform::Profile::Desktop, Toggles::Vibro, false},
        Case{"vibration on the phone", platform::Profile::Phone, Toggles::Vibro, true},
        Case{"sounds on the desktop", platform::Profile::Desktop, Toggles::Sounds, true}}) {
    SCOPED_TRACE(c.name);
    auto o = testing_support::Settled();
    o.world.profile = c.profile;
    testing_support::FrameworkWorld w(o);
    EXPECT_EQ(MakeToggle(c.type).activeSelf(), c.visible);
  }
}

}  // namespace
