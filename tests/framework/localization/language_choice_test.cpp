// The stored choice across runs and the language given for one run.
#include <gtest/gtest.h>

#include <memory>

#include "core/next_frame_call.h"
#include "localization/languages.h"
#include "localization/localization_manager.h"
#include "localization/localization_resources.h"
#include "platform/prefs/prefs.h"
#include "tests/framework/localization/localization_test_world.h"

namespace {

using Kelto::Language;
using Kelto::NextFrameCall;
using Kelto::Localization::Languages;
using Kelto::Localization::LocalizationManager;
using Kelto::Localization::LocalizationResources;
using testing_support::FrameworkWorld;
using testing_support::MakeLocalizationWorld;

// What the file holds: unsaved changes are dropped by reopening it.
int StoredOnDisk(FrameworkWorld& w) {
  // Reopening also replaces what the running test has in memory, so the steps after this call go
  // on from the saved state. The result is 0 when no choice is stored.
  platform::Prefs::Close();
  EXPECT_TRUE(platform::Prefs::Open(w.prefsPath()));
  return platform::Prefs::GetInt("CurrentLanguage", 0);
}

// A later run of the program on the same preferences: a fresh storage.
void StartAgain() {
  // The preferences stay open across both calls, so the stored choice is what carries over from
  // the earlier run.
  LocalizationManager::Reset();
  LocalizationManager::Initialize(std::make_unique<LocalizationResources>());
}

TEST(LanguageChoice, DetectedLanguageIsStoredOnTheNextFrameAndWinsLaterRuns) {
  auto w = MakeLocalizationWorld("uk_UA.UTF-8");
  w->Start();
  ASSERT_EQ(LocalizationManager::GetLanguage(), Language::Russian);
  // Start-up only queues the save; this frame runs it, after which the action must be gone from
  // the queue.
  w->Step();
  EXPECT_FALSE(NextFrameCall::Contains(NextFrameCall::savePrefsAction()));
  // 30 is Russian: what gets stored is the language settled on, not the Ukrainian of the locale,
  // which is not on offer.
  EXPECT_EQ(StoredOnDisk(*w), 30);

  // A German locale by itself would lead to English, so Russian after the restart can come only
  // from the stored 30.
  w->SetLocale("de_DE");
  StartAgain();
  EXPECT_EQ(LocalizationManager::GetLanguage(), Language::Russian);
}

TEST(LanguageChoice, PlayersPickIsStoredAndRefusedPickChangesNothing) {
  auto w = MakeLocalizationWorld();
  w->Start();
  w->Step();
  Languages::SetLanguage(Language::Russian);
  // The pick is waiting to be saved at this point; the file has it after the next frame.
  EXPECT_TRUE(NextFrameCall::Contains(NextFrameCall::savePrefsAction()));
  w->Step();
  EXPECT_EQ(StoredOnDisk(*w), 30);

  // German is not offered, so neither the current language nor the stored number may move.
  Languages::SetLanguage(Language::German);
  w->Step();
  EXPECT_EQ(StoredOnDisk(*w), 30);
  EXPECT_EQ(LocalizationManager::GetLanguage(), Language::Russian);

  StartAgain();
  EXPECT_EQ(LocalizationManager::GetLanguage(), Language::Russian);
}

TEST(LanguageChoice, RunLanguageWinsWithoutTouchingTheStoredChoice) {
  auto w = MakeLocalizationWorld("en_US");
  // The stored choice is Russian and the run language English, so the two disagree and the result
  // shows which one wins.
  platform::Prefs::SetInt("CurrentLanguage", 30);
  platform::Prefs::Save();
  // Has to be set before Start, which is where the run language is taken into account.
  Languages::run_language = Language::English;
  w->Start();
  EXPECT_EQ(LocalizationManager::GetLanguage(), Language::English);
  w->Step();
  EXPECT_EQ(StoredOnDisk(*w), 30);

  // A pick during the run is the player's and is stored.
  Languages::SetLanguage(Language::Russian);
  // Both picks fall into the same frame, and the file then holds the later one, 10 for English.
  Languages::SetLanguage(Language::English);
  w->Step();
  EXPECT_EQ(StoredOnDisk(*w), 10);
}

TEST(LanguageChoice, RunLanguageNotOfferedFallsBackToDetection) {
  auto w = MakeLocalizationWorld("ru_RU");
  // A refused run language gives one warning and then counts for nothing: the Russian locale
  // decides, and its result is stored like that of an ordinary first start.
  Languages::run_language = Language::French;
  w->Start();
  EXPECT_EQ(LocalizationManager::GetLanguage(), Language::Russian);
  EXPECT_EQ(w->log().Count(platform::LogLevel::Warning, "French is not offered"), 1);
  w->Step();
  EXPECT_EQ(StoredOnDisk(*w), 30);
}

}  // namespace
