// The parent page's record: play time rolling over at midnight, help counts
// per level, the session length choices and this run's session count.
#include "game/parent/parent_records.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/prefs/prefs.h"

namespace {

using Game::Parent::ParentRecords;
using Game::Parent::Session;

// Play totals, settings and session seconds sit behind static calls, so they would outlast a
// single test. Closing the prefs and extending the session on both sides of each test lets every
// test count from zero and leaves nothing behind for the next suite.
class ParentRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Prefs::Close();
    Session::Extend();
  }
  void TearDown() override {
    platform::Prefs::Close();
    Session::Extend();
  }
};

TEST_F(ParentRecordsTest, TodayStartsAgainOnANewDayWhileTheTotalKeepsGrowing) {
  ParentRecords::AddPlaySeconds(30, "2026-12-24");
  ParentRecords::AddPlaySeconds(12.5f, "2026-12-24");
  EXPECT_FLOAT_EQ(ParentRecords::PlaySecondsToday("2026-12-24"), 42.5f);
  // Reading with a new date must already give 0, before anything has been added on that day.
  EXPECT_FLOAT_EQ(ParentRecords::PlaySecondsToday("2026-12-25"), 0);

  ParentRecords::AddPlaySeconds(5, "2026-12-25");
  EXPECT_FLOAT_EQ(ParentRecords::PlaySecondsToday("2026-12-25"), 5);
  // The total takes in both days: 42.5 + 5 = 47.5.
  EXPECT_FLOAT_EQ(ParentRecords::PlaySecondsTotal(), 47.5f);
}

// NaN fails every comparison and infinity passes a plain "greater than zero" check, so each needs
// catching; once added, either would spoil the running sum for good.
TEST_F(ParentRecordsTest, NonsenseDurationsAreIgnored) {
  for (float s : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(),
                  std::numeric_limits<float>::infinity()}) {
    ParentRecords::AddPlaySeconds(s, "2026-12-25");
    Session::AddSeconds(s);
  }
  EXPECT_FLOAT_EQ(ParentRecords::PlaySecondsTotal(), 0);
  // An ignored duration must not leave even the day's key behind.
  EXPECT_FALSE(platform::Prefs::HasKey("parent_play_day"));
  EXPECT_FLOAT_EQ(Session::Seconds(), 0);
}

TEST_F(ParentRecordsTest, HelpAndTipsAreCountedPerLevel) {
  ParentRecords::CountHelperAction("Game3");
  ParentRecords::CountHelperAction("Game3");
  ParentRecords::CountTip("Game3");
  ParentRecords::CountTip("Bedroom");
  EXPECT_EQ(ParentRecords::HelperActions("Game3"), 2);
  EXPECT_EQ(ParentRecords::Tips("Game3"), 1);
  EXPECT_EQ(ParentRecords::Tips("Bedroom"), 1);
  EXPECT_EQ(ParentRecords::HelperActions("Game4"), 0);
}

// A refused length leaves the earlier choice standing: 12 after 15 still reads 15. The value is
// checked on reading too, so a 7 written past the setter reads as 0, no length.
TEST_F(ParentRecordsTest, OnlyTheOfferedSessionLengthsAreKept) {
  EXPECT_EQ(ParentRecords::SessionMinutes(), 0);
  ParentRecords::SetSessionMinutes(15);
  ParentRecords::SetSessionMinutes(12);
  EXPECT_EQ(ParentRecords::SessionMinutes(), 15);
  platform::Prefs::SetInt("parent_session_minutes", 7);  // a hand-edited file
  EXPECT_EQ(ParentRecords::SessionMinutes(), 0);
}

TEST_F(ParentRecordsTest, TheSessionEndsAtItsLengthAndAnExtensionStartsItAgain) {
  Session::AddSeconds(3600);
  EXPECT_FALSE(Session::Reached()) << "no length set";

  ParentRecords::SetSessionMinutes(10);
  // Clears the 3600 seconds added above; with them still counted, a ten-minute session would be
  // over at once.
  Session::Extend();
  Session::AddSeconds(599);
  EXPECT_FALSE(Session::Reached());
  // 599 + 1 = 600 seconds, exactly ten minutes: the limit itself already counts as reached.
  Session::AddSeconds(1);
  EXPECT_TRUE(Session::Reached());

  Session::Extend();
  EXPECT_FALSE(Session::Reached());
  EXPECT_FLOAT_EQ(Session::Seconds(), 0);
}

}  // namespace

namespace {

class ParentStarsTest : public ParentRecordsTest {};

TEST_F(ParentStarsTest, ARoomKeepsItsBestResultAndNonsenseIsIgnored) {
  const std::string room = ParentRecords::RoomName(true, 2);
  EXPECT_EQ(room, "HOScroll2");
  EXPECT_EQ(ParentRecords::RoomName(false, 3), "HOStatic3");
  EXPECT_EQ(ParentRecords::Stars(room), 0);
  ParentRecords::RecordStars(room, 2);
  ParentRecords::RecordStars(room, 1);
  EXPECT_EQ(ParentRecords::Stars(room), 2);
  // 4 is the telling case: it is higher than the stored 2, so keeping the best result alone would
  // let it in.
  for (int nonsense : {0, 4, -1}) ParentRecords::RecordStars(room, nonsense);
  EXPECT_EQ(ParentRecords::Stars(room), 2);
  ParentRecords::RecordStars(room, 3);
  EXPECT_EQ(ParentRecords::Stars(room), 3);
  // Rooms of the two kinds with the same number are apart.
  EXPECT_EQ(ParentRecords::Stars(ParentRecords::RoomName(false, 2)), 0);
}

}  // namespace
