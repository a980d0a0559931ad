/*
 * Checks how sound clips are found by name, how a language switch replaces them and what start-up
 * does with them. MakeLocalizationWorld returns a world that has not started, so a test first
 * registers clips and listeners and then calls Start, which fills a language table and a neutral
 * table. Lookups try the language table first, then the neutral one, ignoring case.
 * Languages::SetLanguage refills the language table and announces the result through an event list
 * that Languages and LocalizationManager share. Failures show up as log lines, which the tests
 * count.
 */
#include "localization/localization_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/kelto_debug.h"
#include "localization/init_localization.h"
#include "localization/languages.h"
#include "localization/localization_resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/resources/resources.h"
#include "tests/framework/localization/localization_test_world.h"

namespace {

using Kelto::Language;
using Kelto::Localization::ClipPtr;
using Kelto::Localization::Languages;
using Kelto::Localization::LocalizationManager;
using Kelto::Localization::LocalizationStorage;
using testing_support::FrameworkWorld;
using testing_support::MakeLocalizationWorld;
using testing_support::RegisterClip;

// The common end of the messages that GetSound and AddSound log before start-up.
constexpr const char* kEarly =
    "early. Resources are still being analyzed. Everything should be ready during the "
    "transition from the initialization scene.";

// English and Russian voices of the same names, a few neutral clips, and
// one name present in both tables.
class ClipLookup : public testing::Test {
 protected:
  // The clips have to be registered before Start, since that is when the tables are filled from
  // the resources.
  void SetUp() override {
    w = MakeLocalizationWorld();
    for (const char* lang : {"English", "Russian"}) {
      const std::string folder = std::string("Sounds/MultiLanguage/") + lang + "/";
      voices[lang] = RegisterClip(folder + "Hello_Brumo");
      shared[lang] = RegisterClip(folder + "Door");
    }
    music = RegisterClip("Sounds/NonLanguage/Music/Lounge1");
    // Matches the "Door" voices when case is ignored, so a lookup has to choose between the two
    // tables.
    neutral_door = RegisterClip("Sounds/NonLanguage/door");
    // The pointer is not kept, so the lookup test recognises this clip by its name.
    RegisterClip("Sounds/NonLanguage/Button - Click");
    w->Start();
  }

  std::unique_ptr<FrameworkWorld> w;
  std::map<std::string, ClipPtr> voices, shared;
  ClipPtr music, neutral_door;
};

TEST_F(ClipLookup, LanguageClipThenNeutralInAnyCase) {
  struct Case {
    const char* name;
    // Null does not mean that no clip is expected; it marks the one that is compared by name.
    ClipPtr expected;
  };
  const std::vector<Case> cases = {
      {"Hello_Brumo", voices["English"]},
      {"hello_brumo", voices["English"]},
      {"HELLO_BRUMO", voices["English"]},
      {"Door", shared["English"]},
      {"DOOR", shared["English"]},
      {"lounge1", music},
      {"Lounge1", music},
      {"button - click", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClipPtr got = LocalizationManager::GetSound(c.name);
    if (c.expected) {
      EXPECT_EQ(got, c.expected);
    } else {
      ASSERT_NE(got, nullptr);
      EXPECT_EQ(got->name(), "Button - Click");
    }
  }
  EXPECT_EQ(w->log().Count(platform::LogLevel::Error), 0);
}

// Both tables hold clips here, so a name found in neither is reported. One lookup gives one error.
TEST_F(ClipLookup, MissingNameIsOneErrorAndNoClip) {
  EXPECT_EQ(LocalizationManager::GetSound("Nobody"), nullptr);
  EXPECT_EQ(
      w->log().Count(platform::LogLevel::Error, "Kelto Localization ► Sound [Nobody] not found!"),
      1);
}

TEST_F(ClipLookup, SwitchReplacesTheVoicesAndAnnouncesOnce) {
  std::vector<Language> told;
  // Kept in a variable because the same delegate is needed again further down to unsubscribe.
  auto record = platform::Delegate<void(Language)>([&](Language l) { told.push_back(l); });
  Languages::OnLangChange() += record;

  Languages::SetLanguage(Language::Russian);
  EXPECT_EQ(told, std::vector<Language>{Language::Russian});  // before SetLanguage returned
  EXPECT_EQ(LocalizationManager::GetSound("hello_brumo"), voices["Russian"]);
  EXPECT_EQ(LocalizationManager::GetSound("lounge1"), music);
  // The two Russian voices, "hello_brumo" and "door". The English ones were replaced, not merged
  // with them.
  EXPECT_EQ(LocalizationManager::storage()->language_sounds.size(), 2u);

  // Already loaded: nothing, no event.
  Languages::SetLanguage(Language::Russian);
  EXPECT_EQ(told.size(), 1u);

  // Not offered: the error, then the loaded language announced again.
  Languages::SetLanguage(Language::German);
  EXPECT_EQ(told, (std::vector<Language>{Language::Russian, Language::Russian}));
  EXPECT_EQ(w->log().Count(platform::LogLevel::Error,
                           "Kelto Localization ► Language are not available for project German"),
            1);
  EXPECT_EQ(LocalizationManager::GetSound("hello_brumo"), voices["Russian"]);

  // The two event faces are one list.
  LocalizationManager::OnLanguageLoaded() -= record;
  Languages::SetLanguage(Language::English);
  // The switch to English did happen, as the next line shows, but the listener was removed through
  // the other class's event and so the count stays at 2.
  EXPECT_EQ(told.size(), 2u);
  EXPECT_EQ(LocalizationManager::GetSound("hello_brumo"), voices["English"]);
}

// The second argument of AddSound picks the table: true for the language table, false for the
// neutral one.
TEST_F(ClipLookup, AddingFromOutside) {
  auto extra = platform::AudioClip::Create("Extra", 10, 1, 44100, {});
  LocalizationManager::AddSound(extra, true);
  EXPECT_EQ(LocalizationManager::GetSound("EXTRA"), extra);
  auto fx = platform::AudioClip::Create("Bang", 10, 1, 44100, {});
  LocalizationManager::AddSound(fx, false);
  EXPECT_EQ(LocalizationManager::GetSound("bang"), fx);
  // The language table is replaced on a switch; the neutral one stays.
  Languages::SetLanguage(Language::Russian);
  // The key is written in lower case because names are stored that way; "Extra" would not be found
  // in the map itself.
  EXPECT_EQ(LocalizationManager::storage()->language_sounds.count("extra"), 0u);
  EXPECT_EQ(LocalizationManager::GetSound("bang"), fx);

  // A null clip is refused with an error instead of being stored.
  LocalizationManager::AddSound(nullptr, true);
  EXPECT_EQ(w->log().Count(platform::LogLevel::Error,
                           "Kelto Localization ► You try to add the NULL AudioClip"),
            1);
}

// The two names become the same key once case is ignored. The second insert is refused and logged,
// and the first clip stays reachable under every spelling tried.
TEST(ClipTables, NamesDifferingOnlyInCaseKeepTheFirst) {
  auto w = MakeLocalizationWorld();
  auto first = RegisterClip("Sounds/MultiLanguage/English/Hello");
  RegisterClip("Sounds/MultiLanguage/English/hello");  // sorts after "Hello"
  w->Start();
  EXPECT_EQ(w->log().Count("Kelto Localization ► Can't add sound [hello] std::invalid_argument - "),
            1);
  for (const char* name : {"hello", "Hello", "HELLO"})
    EXPECT_EQ(LocalizationManager::GetSound(name), first);
}

// The missing name gives an error only if there are neutral clips; with an empty neutral table the
// result is null and the log stays free of errors.
TEST(ClipTables, WithoutNeutralClipsAMissingNameIsSilent) {
  auto w = MakeLocalizationWorld();
  RegisterClip("Sounds/MultiLanguage/English/Hello");
  w->Start();
  EXPECT_EQ(LocalizationManager::GetSound("nothing"), nullptr);
  EXPECT_NE(LocalizationManager::GetSound("hello"), nullptr);
  EXPECT_EQ(w->log().Count(platform::LogLevel::Error), 0);
}

// The world is built but not started, so there is no storage yet. Lookups and additions are logged
// as errors and have no other effect.
TEST(ClipTables, BeforeStartUpEveryUseIsEarly) {
  auto w = MakeLocalizationWorld();
  EXPECT_EQ(LocalizationManager::storage(), nullptr);
  EXPECT_EQ(LocalizationManager::GetSound("Hello"), nullptr);
  EXPECT_EQ(w->log().Count(
                platform::LogLevel::Error,
                std::string("Kelto Localization ► You try to get the AudioClip [Hello] ") + kEarly),
            1);
  LocalizationManager::AddSound(platform::AudioClip::Create("Late", 1, 1, 44100, {}), true);
  EXPECT_EQ(w->log().Count(platform::LogLevel::Error,
                           std::string("You try to add the AudioClip [Late] ") + kEarly),
            1);
  Languages::SetLanguage(Language::Russian);  // no storage: nothing
  EXPECT_EQ(LocalizationManager::storage(), nullptr);
}

// Subscribing does not need the storage, so a listener added before Start receives the language
// chosen from the "ru" locale, exactly once.
TEST(ClipTables, ListenerSubscribedBeforeStartUpHearsTheFirstLanguage) {
  auto w = MakeLocalizationWorld("ru");
  std::vector<Language> told;
  LocalizationManager::OnLanguageLoaded() +=
      platform::Delegate<void(Language)>([&](Language l) { told.push_back(l); });
  w->Start();
  EXPECT_EQ(told, std::vector<Language>{Language::Russian});
  EXPECT_TRUE(w->log().Contains("Kelto Localization ► Initialization resources for Russian"));
}

TEST(ClipTables, StartUpDoesNothingWithAssetBundlesOrTheGateOff) {
  // Each fragment alone must be enough to keep the storage from being created. The world is local
  // to the loop body, so one is gone before the next is built.
  for (const char* extra :
       {R"("asset_bundle_storage_enabled": true)", R"("static_awake_initialization": false)"}) {
    SCOPED_TRACE(extra);
    auto w = MakeLocalizationWorld(testing_support::WithSettings(extra));
    w->Start();
    EXPECT_EQ(LocalizationManager::storage(), nullptr);
  }
}

// Clip files on disk, one of them not a sound at all.
class ClipFiles : public testing::Test {
 protected:
  void SetUp() override {
    // The fixture's address is part of the folder name, so two fixtures alive at the same time in
    // one process do not share a folder.
    dir = std::filesystem::temp_directory_path() /
          ("brumo-loc-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           std::to_string(reinterpret_cast<uintptr_t>(this)));
    for (const char* lang : {"English", "Russian"}) {
      auto folder = dir / "Sounds/MultiLanguage" / lang;
      std::filesystem::create_directories(folder);
      testing_support::WriteWav((folder / "hello.wav").string(), 800);
      testing_support::WriteWav((folder / "bye.wav").string(), 400);
    }
    // Has the extension of a sound but plain text inside, so it is picked up as a clip and fails
    // only when decoded.
    broken = dir / "Sounds/MultiLanguage/English/broken.wav";
    std::ofstream(broken) << "not a sound";
    std::filesystem::create_directories(dir / "Sounds/NonLanguage");
    testing_support::WriteWav((dir / "Sounds/NonLanguage/click.wav").string(), 100);
  }
  // The world is a local of the test body and is already destroyed when the folder is removed.
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::filesystem::path dir, broken;
};

TEST_F(ClipFiles, UndecodableClipIsReportedOnceAndSkipped) {
  auto w = MakeLocalizationWorld(testing_support::WithResources(dir.string()));
  std::vector<Language> told;
  LocalizationManager::OnLanguageLoaded() +=
      platform::Delegate<void(Language)>([&](Language l) { told.push_back(l); });
  w->Start();
  EXPECT_EQ(told, std::vector<Language>{Language::English});
  ASSERT_NE(LocalizationManager::GetSound("Hello"), nullptr);
  // 800 frames at the 8000 per second that WriteWav uses make 0.1 seconds.
  EXPECT_NEAR(LocalizationManager::GetSound("hello")->length(), 0.1f, 1e-6f);
  EXPECT_NE(LocalizationManager::GetSound("bye"), nullptr);
  EXPECT_NE(LocalizationManager::GetSound("click"), nullptr);
  // Only "hello" and "bye"; the broken file gets no entry.
  EXPECT_EQ(LocalizationManager::storage()->language_sounds.size(), 2u);
  EXPECT_EQ(w->log().Count(broken.string()), 1);

  Languages::SetLanguage(Language::Russian);
  Languages::SetLanguage(Language::English);
  // English at start-up, then Russian, then English again.
  EXPECT_EQ(told.size(), 3u);
  // The English folder has been loaded twice by now, but the broken file is reported only the
  // first time.
  EXPECT_EQ(w->log().Count(broken.string()), 1);
  EXPECT_EQ(LocalizationManager::storage()->language_sounds.size(), 2u);
  // Without this the check below could match an older line. The lookup is logged because "click"
  // keeps the neutral table from being empty.
  w->log().Clear();
  EXPECT_EQ(LocalizationManager::GetSound("broken"), nullptr);
  EXPECT_TRUE(w->log().Contains("Sound [broken] not found!"));
}

}  // namespace
