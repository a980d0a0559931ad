// The parent page over the menu, opened past the gate and used by taps: its
// figures against seeded records and the progress record, its settings saved
// to the preferences file, the analytics logs read newest first (damaged lines
// skipped) and deleted, and the session's "let play go on".
#include "content/kit/parent_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "audio/audio_controller.h"
#include "game/captions/captions.h"
#include "game/parent/parent_records.h"
#include "game/progress/game_progress.h"
#include "localization/languages.h"
#include "platform/prefs/prefs.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/text.h"
#include "services/analytics_engine_log.h"
#include "services/analytics_event_log.h"
#include "services/analytics_fields.h"
#include "services/analytics_records.h"
#include "services/analytics_service_log.h"
#include "tests/game/parent/parent_screens.h"

namespace {

using Game::Parent::ParentRecords;
using Game::Parent::Session;
using Kelto::Audio::AudioController;
using Kelto::Audio::StreamGroup;
using testing_support::OpenPageFromMenu;
using testing_support::PageOpen;
using testing_support::RowText;
using testing_support::StoryWorld;
using testing_support::TapOnPage;

class ParentPageTest : public ::testing::Test {
 protected:
  void SetUp() override { Session::Extend(); }
  void TearDown() override { Session::Extend(); }
};

// A child who played: four levels, help in one of them, tips in a room, one
// room finished with three stars, play time today and on an earlier day.
void SeedRecords() {
  for (Game::Scenes s :
       {Game::Scenes::Game1, Game::Scenes::Game2, Game::Scenes::Game3, Game::Scenes::Game4})
    Game::GameProgress::SetCompleted(s);
  ParentRecords::AddPlaySeconds(60 * 60 + 5 * 60, "2020-01-01");
  ParentRecords::AddPlaySeconds(25 * 60 + 10, ParentRecords::Today());
  ParentRecords::CountHelperAction("Game3");
  ParentRecords::CountHelperAction("Game3");
  for (int i = 0; i < 5; ++i) ParentRecords::CountTip("Game3");
  ParentRecords::CountTip("HOScroll1");
  // As the room's result keeps it.
  platform::Prefs::SetInt("parent_stars_HOScroll2", 3);
}

TEST_F(ParentPageTest, TheFiguresAreWhatTheRecordsHoldInBothLanguages) {
  StoryWorld w(SeedRecords);
  OpenPageFromMenu(w);
  struct Row {
    const char* row;
    const char* english;
    const char* russian;
  };
  const Row rows[] = {
      {"PlayToday", "25 min", "25 мин"},
      {"PlayTotal", "1 h 30 min", "1 ч 30 мин"},
      {"LevelsFinished", "4 of 13", "4 из 13"},
      {"Stars_HOScroll2", "stars: 3 of 3", "звёзд: 3 из 3"},
      {"Stars_HOScroll1", "not finished yet", "ещё не пройдена"},
      {"Help_Game3", "helper acted: 2     tips: 5", "помощник: 2     подсказки: 5"},
      {"Help_Game4", "helper acted: 0     tips: 0", "помощник: 0     подсказки: 0"},
      {"Help_HOScroll1", "helper acted: 0     tips: 1", "помощник: 0     подсказки: 1"},
  };
  for (const Row& r : rows) EXPECT_EQ(RowText(r.row), r.english) << r.row;
  EXPECT_EQ(RowText("Help_Game3", "Label"), "Level 3");

  // The language is one of the page's settings; the page follows at once.
  TapOnPage(w, "Language", "ChoiceRussian");
  ASSERT_EQ(Kelto::Localization::Languages::GetLanguage(), Kelto::Language::Russian);
  EXPECT_EQ(testing_support::TextAt("ParentPage/SafeArea/Header/Title"), "Для родителей");
  for (const Row& r : rows) EXPECT_EQ(RowText(r.row), r.russian) << r.row;
  EXPECT_EQ(RowText("DeleteRecords", "Button/Caption"), "Удалить эти записи");
}

// Each setting by a tap, stored in the preferences file by the next-frame
// save (read back from the file by a second store).
struct SettingCase {
  const char* name;
  const char* row;
  const char* choice;
  std::function<bool()> applied;
  const char* key;
  float stored;
  bool integer = false;
};

void PrintTo(const SettingCase& c, std::ostream* os) {
  *os << c.name;
}

class ParentPageSettings : public ParentPageTest,
                           public ::testing::WithParamInterface<SettingCase> {};

TEST_P(ParentPageSettings, ATapChangesTheSettingAndSavesIt) {
  const SettingCase& c = GetParam();
  StoryWorld w;
  OpenPageFromMenu(w);
  EXPECT_FALSE(c.applied());
  TapOnPage(w, c.row, c.choice);
  EXPECT_TRUE(c.applied());
  w.Step(2);
  platform::PrefsStore file;
  ASSERT_TRUE(file.Open(w.prefsPath()));
  if (c.integer)
    EXPECT_EQ(file.GetInt(c.key, -1), static_cast<int>(c.stored));
  else
    EXPECT_FLOAT_EQ(file.GetFloat(c.key, -1), c.stored);
  // The page shows the new choice: its chip alone has a white caption.
  auto* row = StoryWorld::Find(std::string(testing_support::kPageRows) + c.row);
  ASSERT_NE(row, nullptr);
  int white = 0;
  for (auto* text : row->GetComponentsInChildren<platform::Text>()) {
    if (text->color() == platform::Color::White()) {
      ++white;
      EXPECT_EQ(text->transform().parent()->gameObject().name(), c.choice);
    }
  }
  EXPECT_EQ(white, 1);
}

bool VolumeIs(StreamGroup g, float v) {
  return std::abs(AudioController::GetGroup(g).Volume() - v) < 1e-4f;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ParentPageSettings,
    ::testing::Values(
        SettingCase{"Voice", "Voice", "Choice25",
                    [] { return VolumeIs(StreamGroup::VOICE, 0.25f); }, "keltogroupvolumeVOICE",
                    0.25f},
        SettingCase{"Music", "Music", "Choice0", [] { return VolumeIs(StreamGroup::MUSIC, 0); },
                    "keltogroupvolumeMUSIC", 0},
        SettingCase{"Effects", "Effects", "Choice75",
                    [] { return VolumeIs(StreamGroup::FX, 0.75f); }, "keltogroupvolumeFX", 0.75f},
        SettingCase{
            "Captions", "Captions", "ChoiceOff",
            [] { return Game::Captions::Captions::Mode() == Game::Captions::CaptionMode::Off; },
            "captionsMode", 0, true},
        SettingCase{"Session", "Session", "Choice15",
                    [] { return ParentRecords::SessionMinutes() == 15; }, "parent_session_minutes",
                    15, true}),
    [](const ::testing::TestParamInfo<SettingCase>& info) { return std::string(info.param.name); });

// What the analytics sinks wrote, newest first with its fields; damaged lines
// are passed over; "Delete these records" empties the logs and later events
// are written and shown again.
TEST_F(ParentPageTest, TheAnalyticsRecordsShowNewestFirstAndCanBeDeleted) {
  StoryWorld w;
  Kelto::AnalyticsFields level;
  level.Add("level_id", std::string("4"));
  Kelto::AnalyticsServiceLog::Log("HOLevelStart", &level);
  Kelto::AnalyticsEngineLog::Log("LevelDone", nullptr);
  {
    std::ofstream damaged(Kelto::AnalyticsEventLog::PathOf(Kelto::AnalyticsServiceLog::kFile),
                          std::ios::app);
    damaged << "{\"event\": \"Cut\", \"par\n"
            << "[1, 2]\n"
            << "{\"params\": {}}\n";
  }
  Kelto::AnalyticsServiceLog::Log("MapOpened", nullptr);
  OpenPageFromMenu(w);

  // Within one second the later line of a log is the newer.
  EXPECT_NE(RowText("Event0", "Label").find("MapOpened"), std::string::npos)
      << RowText("Event0", "Label");
  bool sawLevel = false;
  for (int i = 0; i < 3; ++i) {
    const std::string label = RowText("Event" + std::to_string(i), "Label");
    if (label.find("HOLevelStart") != std::string::npos) {
      sawLevel = true;
      EXPECT_EQ(RowText("Event" + std::to_string(i)), "level_id: 4");
    }
    // A time of writing before the name: "YYYY-MM-DD HH:MM".
    EXPECT_EQ(label.size() > 16 ? label[4] : ' ', '-') << label;
  }
  EXPECT_TRUE(sawLevel);
  EXPECT_EQ(StoryWorld::Find(std::string(testing_support::kPageRows) + "Event3"), nullptr);
  EXPECT_EQ(StoryWorld::Find(std::string(testing_support::kPageRows) + "NoEvents"), nullptr);

  TapOnPage(w, "DeleteRecords", "Button");
  for (const auto file : {Kelto::AnalyticsServiceLog::kFile, Kelto::AnalyticsEngineLog::kFile})
    EXPECT_EQ(std::filesystem::file_size(Kelto::AnalyticsEventLog::PathOf(file)), 0u) << file;
  EXPECT_NE(StoryWorld::Find(std::string(testing_support::kPageRows) + "NoEvents"), nullptr);
  EXPECT_TRUE(Kelto::AnalyticsRecords::Read().empty());

  Kelto::AnalyticsServiceLog::Log("AfterDeleting", nullptr);
  const auto after = Kelto::AnalyticsRecords::Read();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].event, "AfterDeleting");
  // The page reads again when opened again.
  w.Tap("ParentPage/SafeArea/Header/Close");
  w.Step(2);
  EXPECT_FALSE(PageOpen());
  OpenPageFromMenu(w);
  EXPECT_NE(RowText("Event0", "Label").find("AfterDeleting"), std::string::npos);
}

// The session end's way back: only while the set time is reached does the
// page offer to let play go on, and the tap starts the count again.
TEST_F(ParentPageTest, LetPlayGoOnAppearsOnlyOnceTheSessionIsOverAndExtendsIt) {
  StoryWorld w([] { ParentRecords::SetSessionMinutes(10); });
  const std::string extend = std::string(testing_support::kPageRows) + "ExtendSession";
  Session::AddSeconds(9 * 60);
  OpenPageFromMenu(w);
  EXPECT_EQ(StoryWorld::Find(extend), nullptr);
  w.Tap("ParentPage/SafeArea/Header/Close");
  w.Step(2);

  Session::AddSeconds(60);
  ASSERT_TRUE(Session::Reached());
  OpenPageFromMenu(w);
  ASSERT_NE(StoryWorld::Find(extend), nullptr);
  EXPECT_EQ(RowText("ExtendSession", "Button/Caption"), "Let play go on");
  TapOnPage(w, "ExtendSession", "Button");
  EXPECT_FALSE(Session::Reached());
  EXPECT_FLOAT_EQ(Session::Seconds(), 0);
  EXPECT_EQ(StoryWorld::Find(extend), nullptr);
  EXPECT_EQ(ParentRecords::SessionMinutes(), 10);
}

}  // namespace
