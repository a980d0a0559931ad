// The main menu of the build: its play buttons store the game mode and lead
// a new player into the living room and a returning one to the map; the
// unlock switch opens the way to the map; the settings panel holds the sound
// toggles and the language picker.
#include "game/progress/main_menu_manger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_controller_base.h"
#include "core/kelto_settings.h"
#include "game/characters/brumo_family_character_animations.h"
#include "game/progress/game_progress.h"
#include "game/scene_loader.h"
#include "localization/lang_toggle.h"
#include "localization/localization_manager.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "scenes/scene_loader_base.h"
#include "services/analytics_manager.h"
#include "tests/game/living_room/story_world.h"
#include "tests/game/minigames/games/game_scene_world.h"
#include "tests/game/parent/parent_screens.h"
#include "ui/audio_toggle.h"
#include "ui/settings_panel.h"

namespace {

using Game::GameProgress;
using Game::MainMenuManger;
using Game::Scenes;
using testing_support::StoryWorld;

constexpr int kFx = 0;

MainMenuManger* Menu() {
  platform::GameObject* o = StoryWorld::Find("Menu Manager");
  return o ? o->GetComponent<MainMenuManger>() : nullptr;
}

TEST(MainMenu, PlayButtonsSetTheModeAndLeadToTheIntroductionUntilTheMarkerLevelIsDone) {
  struct Case {
    const char* button;
    int mode;
    bool game2Completed;
    bool unlockSwitch;
    Scenes target;
  };
  const Case cases[] = {
      {"Menu Canvas/PlayButton", 1, false, false, Scenes::LivingRoom},
      {"Menu Canvas/ToddlerButton", 2, false, false, Scenes::LivingRoom},
      {"Menu Canvas/RelaxedButton", 5, false, false, Scenes::LivingRoom},
      {"Menu Canvas/PlayButton", 1, true, false, Scenes::Map},
      {"Menu Canvas/RelaxedButton", 5, true, false, Scenes::Map},
      // The switch marks every level completed when the menu is created.
      {"Menu Canvas/ToddlerButton", 2, false, true, Scenes::Map},
  };
  for (const Case& c : cases) {
    const std::string label = std::string(c.button) + " mode " + std::to_string(c.mode) +
                              (c.game2Completed ? " after Game2" : "") +
                              (c.unlockSwitch ? " unlocked" : "");
    StoryWorld w([&] {
      if (c.game2Completed) platform::Prefs::SetInt("Game2", 1);
      Kelto::KeltoSettings::isUnlockedProgress = c.unlockSwitch;
    });
    ASSERT_TRUE(w.Settled(Scenes::MainMenu)) << label;
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Menu()->_scene, Scenes::Game2);
    EXPECT_EQ(Menu()->SceneIsOpen(), c.game2Completed || c.unlockSwitch) << label;
    EXPECT_EQ(GameProgress::IsCompleted(Scenes::Game13), c.unlockSwitch) << label;

    w.Tap(c.button);
    EXPECT_EQ(Kelto::AnalyticsManager::game_mode, c.mode) << label;
    EXPECT_TRUE(StoryWorld::Playing("lsel", kFx)) << label;
    EXPECT_TRUE(w.WaitForScene(c.target, 10)) << label;
  }
}

TEST(MainMenu, SwitchToMapLeavesTheModeAndIsSilent) {
  StoryWorld w([] { platform::Prefs::SetInt("Game2", 1); });
  Kelto::AnalyticsManager::game_mode = 5;
  Menu()->SwitchToMap();
  w.Step();
  EXPECT_EQ(Kelto::AnalyticsManager::game_mode, 5);
  EXPECT_FALSE(StoryWorld::Playing("lsel", kFx));
  EXPECT_TRUE(w.WaitForScene(Scenes::Map, 10));
}

TEST(MainMenu, ADoubleTapLeavesOnce) {
  StoryWorld w;
  int switches = 0;
  Game::SceneLoader::AddOnSceneLoaded([&](Scenes, Scenes to) {
    if (to == Scenes::LivingRoom) ++switches;
  });
  w.Tap("Menu Canvas/PlayButton");
  w.Tap("Menu Canvas/PlayButton");
  ASSERT_TRUE(w.WaitForScene(Scenes::LivingRoom, 10));
  w.StepSeconds(1);
  EXPECT_EQ(switches, 1);
}

TEST(MainMenu, TheSettingsPanelHoldsTheSoundTogglesAndTheLanguagePicker) {
  StoryWorld w;
  platform::GameObject* root = StoryWorld::Find("Menu Canvas/SettingsPanel");
  ASSERT_NE(root, nullptr);
  auto* panel = root->GetComponent<Kelto::SettingsPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->isVisible());

  // For grown-ups: the parent gate first.
  w.Tap("Menu Canvas/SafeArea/SettingsButton");
  w.StepSeconds(0.5f);
  EXPECT_FALSE(panel->isVisible());
  testing_support::AnswerGate(w);
  w.StepSeconds(0.5f);
  ASSERT_TRUE(panel->isVisible());

  // The sound toggle shows "muted" once tapped and mutes the output.
  auto* sound = StoryWorld::Find("Menu Canvas/SettingsPanel/Body/SoundToggle");
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->GetComponent<Kelto::Audio::AudioToggle>()->ToggleType,
            Kelto::Audio::Toggles::Sounds);
  EXPECT_FALSE(sound->GetComponent<platform::Toggle>()->isOn());
  w.Tap("Menu Canvas/SettingsPanel/Body/SoundToggle");
  EXPECT_TRUE(sound->GetComponent<platform::Toggle>()->isOn());
  EXPECT_EQ(Kelto::Audio::AudioControllerBase::GetVolume(), 0);
  w.Tap("Menu Canvas/SettingsPanel/Body/SoundToggle");
  EXPECT_GT(Kelto::Audio::AudioControllerBase::GetVolume(), 0);
  // Vibration is a phone's: hidden on the desktop.
  EXPECT_FALSE(StoryWorld::Find("Menu Canvas/SettingsPanel/Body/VibroToggle")->activeSelf());

  // One flag per offered language, the current one selected; a tap on
  // another switches the language.
  const std::string flags = "Menu Canvas/SettingsPanel/Body/Languages/Flags/";
  auto* english = StoryWorld::Find(flags + "English");
  auto* russian = StoryWorld::Find(flags + "Russian");
  ASSERT_NE(english, nullptr);
  ASSERT_NE(russian, nullptr);
  EXPECT_TRUE(english->GetComponent<platform::Toggle>()->isOn());
  EXPECT_FALSE(russian->GetComponent<platform::Toggle>()->isOn());
  w.Tap(flags + "Russian");
  EXPECT_TRUE(w.StepUntil(
      [] {
        return Kelto::Localization::LocalizationManager::GetLanguage() == Kelto::Language::Russian;
      },
      5));
  EXPECT_FALSE(english->GetComponent<platform::Toggle>()->isOn());

  w.Tap("Menu Canvas/SettingsPanel/Body/Close");
  w.StepSeconds(0.5f);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(w.Settled(Scenes::MainMenu));
}

}  // namespace

namespace {

// A tap on Brumo or Dadedu in the menu: a wave and a greeting, heard through
// however often the child taps, and again once it has ended.
TEST(MainMenu, ATapOnACharacterGetsAWaveAndAGreeting) {
  struct Case {
    const char* character;
    const char* line;
  };
  for (const Case& c : {Case{"Family/Brumo", "brm-69"}, Case{"Family/Dadedu", "ji-12"}}) {
    SCOPED_TRACE(c.character);
    testing_support::GameSceneWorld w;
    ASSERT_TRUE(w.Settled(Game::Scenes::MainMenu));
    auto& model = testing_support::GameSceneWorld::Model(c.character);
    w.TapObject(c.character);
    w.TapObject(c.character);  // while he speaks: nothing new
    EXPECT_EQ(w.spoken(), std::vector<std::string>{c.line});
    EXPECT_GT(model.PlayingSoundDuration(), 0);
    EXPECT_EQ(model.skeletonAnimation->state()
                  .GetCurrent(Game::Characters::BrumoFamilyCharacterModel::HANDS_TRACKINDEX)
                  .animationName(),
              Game::Characters::BrumoFamilyCharacterAnimations::Happy);
    w.StepSeconds(testing_support::GameSceneWorld::kLineSeconds + 0.2f);
    w.TapObject(c.character);
    EXPECT_EQ(w.spoken(), (std::vector<std::string>{c.line, c.line}));
  }
}

}  // namespace
