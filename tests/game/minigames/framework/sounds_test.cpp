// The mini-games' sounds: one effect at a time per tappable object, looping
// background sounds for as long as their object lives, and the scene music.
#include <gtest/gtest.h>

#include <string>

#include "audio/audio_controller.h"
#include "game/minigames/framework/background_sound.h"
#include "game/minigames/framework/scene_background_music.h"
#include "game/minigames/framework/sound_controller.h"
#include "platform/object/game_object.h"
#include "tests/game/minigames/framework/minigame_world.h"

namespace {

using Game::BackgroundSound;
using Game::SceneBackgroundMusic;
using Game::SoundController;
using Game::Speeches::Sound;
using Kelto::Audio::AudioController;
using Kelto::Audio::StreamGroup;
using platform::GameObject;

class MiniGameSoundTest : public ::testing::Test {
 protected:
  // Asks by clip name within one stream group, so the same clip playing in another group does not
  // count.
  static bool Playing(const std::string& clip, StreamGroup group) {
    return AudioController::IsSoundPlaying(clip, group);
  }
  testing_support::MinigameWorld w;
};

TEST_F(MiniGameSoundTest, ANewEffectStopsThePreviousOneAndNoClipOnlyStops) {
  SoundController sounds;
  sounds.PlaySound(Sound::Click);
  EXPECT_EQ(sounds._clip, "click");
  EXPECT_TRUE(Playing("click", StreamGroup::FX));
  // The click lasts 0.3 s and no step has passed, so it cannot have ended by itself: the new
  // effect must have stopped it.
  sounds.PlaySound(Sound::ObjectClick);
  EXPECT_FALSE(Playing("click", StreamGroup::FX));
  EXPECT_TRUE(Playing("obj_click", StreamGroup::FX));
  EXPECT_FLOAT_EQ(sounds._playingSound.Volume(), 1);
  EXPECT_FALSE(sounds._playingSound.Loop());

  // None has no clip: it empties the clip name and stops the effect that is still running.
  sounds.PlaySound(Sound::None);
  EXPECT_EQ(sounds._clip, "");
  EXPECT_FALSE(Playing("obj_click", StreamGroup::FX));
  sounds.PlaySound(Sound::None);  // nothing to stop: nothing happens
  EXPECT_EQ(w.log().Count(platform::LogLevel::Error), 0);
}

TEST_F(MiniGameSoundTest, ABackgroundSoundLoopsWhileItsObjectLives) {
  struct Case {
    Sound sound;
    std::string clip;  // set in the scene
    std::string plays;
  };
  // With no clip set, the sound decides and Fire plays "l4_amb"; a clip set in the scene wins over
  // the sound, so the second case plays "click".
  for (const Case& c : {Case{Sound::Fire, "", "l4_amb"}, Case{Sound::Fire, "click", "click"}}) {
    // The fields are filled in by the setup callback, so the component has them before it starts
    // to play.
    GameObject& o = GameObject::Instantiate("Fire", nullptr, [&](GameObject& obj) {
      auto& b = obj.AddComponent<BackgroundSound>();
      b._sound = c.sound;
      b._clip = c.clip;
      b._volume = 0.3f;
    });
    w.Step();
    auto playing = AudioController::GetGroup(StreamGroup::FX).GetPlaying(c.plays);
    ASSERT_TRUE(playing.IsLive()) << c.plays;
    EXPECT_TRUE(playing.Loop());
    EXPECT_FLOAT_EQ(playing.Volume(), 0.3f);
    // The clips last 4 s and 0.3 s, so after 5 s either one can still be heard only because it
    // loops.
    w.StepSeconds(5);  // longer than the clip
    EXPECT_TRUE(Playing(c.plays, StreamGroup::FX));
    platform::Destroy(&o);
    // Gives the destruction a step to take effect before the sound is looked for.
    w.Step();
    EXPECT_FALSE(Playing(c.plays, StreamGroup::FX)) << c.plays;
  }
}

TEST_F(MiniGameSoundTest, ABackgroundSoundWithoutClipOrSoundDoesNothing) {
  GameObject& o = GameObject::Create("Silent");
  // The component keeps its default values, so it has neither a clip nor a sound to choose one
  // from. Starting and destroying it must both pass without an error in the log.
  o.AddComponent<BackgroundSound>();
  w.Step();
  EXPECT_FALSE(AudioController::GetGroup(StreamGroup::FX).IsSoundPlayingAny());
  platform::Destroy(&o);
  w.Step();
  EXPECT_EQ(w.log().Count(platform::LogLevel::Error), 0);
}

TEST_F(MiniGameSoundTest, SceneMusicPlaysTheLoungeTuneAtItsOwnVolume) {
  GameObject& o = GameObject::Instantiate("Music", nullptr, [](GameObject& obj) {
    obj.AddComponent<SceneBackgroundMusic>()._volume = 0.05f;  // the scene's value is overridden
  });
  auto* music = o.GetComponent<SceneBackgroundMusic>();
  EXPECT_FLOAT_EQ(music->_volume, SceneBackgroundMusic::VOLUME);
  EXPECT_EQ(music->_sound, Sound::KidLounge);
  // Either of two tunes may be chosen, so the lookup below goes by the name the component ended up
  // with.
  ASSERT_TRUE(music->_clip == "Kid lounge 3" || music->_clip == "Kid lounge 5") << music->_clip;
  auto playing = AudioController::GetGroup(StreamGroup::MUSIC).GetPlaying(music->_clip);
  ASSERT_TRUE(playing.IsLive());
  EXPECT_TRUE(playing.Loop());
  // Compared with the number itself and not with VOLUME, so a change of that constant shows up
  // here.
  EXPECT_FLOAT_EQ(playing.Volume(), 0.6f);
}

}  // namespace
