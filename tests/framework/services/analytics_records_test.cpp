// Reading the analytics sinks' local logs back for a parent: both sinks'
// line shapes, damaged or cut lines passed over, newest first across the two
// logs, and deleting the records with the sinks still appending afterwards.
#include "services/analytics_records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "services/analytics_engine_log.h"
#include "services/analytics_event_log.h"
#include "services/analytics_fields.h"
#include "services/analytics_service_log.h"
#include "tests/framework/common/framework_world.h"

namespace {

using Kelto::AnalyticsEventLog;
using Kelto::AnalyticsRecords;

// Checks reading back the logs that two analytics sinks append to, one JSON object a line, and
// clearing them. Lines are written straight into the files or sent through the sinks, and the
// records read are compared by event name, time, sink and fields, the fields being pairs of text.
// A test builds its framework world before it touches a log path.
const std::string kMobile(Kelto::AnalyticsServiceLog::kFile);
const std::string kEngine(Kelto::AnalyticsEngineLog::kFile);

// Appends, so repeated calls add to a file. The folder is made first because an output stream does
// not create missing folders and would write nothing without an error.
void Write(const std::string& file, const std::vector<std::string>& lines) {
  const std::filesystem::path path = AnalyticsEventLog::PathOf(file);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::app);
  for (const auto& line : lines) out << line << '\n';
}

TEST(AnalyticsRecords, MissingLogsReadAsNothing) {
  testing_support::FrameworkWorld w;
  // Starts at -1 so that the 0 expected below must have been set by the read.
  int skipped = -1;
  EXPECT_TRUE(AnalyticsRecords::ReadFile(kMobile, &skipped).empty());
  EXPECT_EQ(skipped, 0);
  EXPECT_TRUE(AnalyticsRecords::Read().empty());
  // Clearing counts as a success when there is nothing to clear, and it must not create the file.
  EXPECT_TRUE(AnalyticsRecords::Clear());
  EXPECT_FALSE(std::filesystem::exists(AnalyticsEventLog::PathOf(kMobile)));
}

TEST(AnalyticsRecords, DamagedLinesArePassedOverAndTheRestRead) {
  testing_support::FrameworkWorld w;
  // Two of the nine lines give records. Six count as skipped: plain text, an array, an empty
  // object, a name that is a number, an empty name and a line cut short. The blank line is passed
  // over without being counted.
  Write(kMobile, {
                     R"({"event":"First","params":{"level_id":4,"name":"attic"},"time":100})",
                     "not json at all",
                     "[1, 2]",
                     "{}",
                     R"({"event": 3})",
                     R"({"event": ""})",
                     "",
                     R"({"event":"Second","time":"soon"})",
                     R"({"event":"Cut","par)",
                 });
  int skipped = 0;
  const auto records = AnalyticsRecords::ReadFile(kMobile, &skipped);
  EXPECT_EQ(skipped, 6);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].event, "First");
  EXPECT_EQ(records[0].time, 100);
  // Numbers come back as text, so the level 4 is read as "4", and the fields keep the order
  // expected here.
  const std::vector<std::pair<std::string, std::string>> fields = {{"level_id", "4"},
                                                                   {"name", "attic"}};
  EXPECT_EQ(records[0].fields, fields);
  EXPECT_EQ(records[0].sink, kMobile);
  // A time that is not a number reads as unknown.
  EXPECT_EQ(records[1].event, "Second");
  EXPECT_EQ(records[1].time, 0);
}

TEST(AnalyticsRecords, BothSinksNewestFirstAndAfterDeletingTheSinksGoOn) {
  testing_support::FrameworkWorld w;
  Write(kMobile, {R"({"event":"MobileOld","time":10})", R"({"event":"MobileNew","time":30})",
                  R"({"event":"MobileSameSecond","time":30})"});
  // This sink writes "custom_event" and "data" where the other writes "event" and "params"; both
  // shapes end up as the same kind of record.
  Write(kEngine, {R"({"custom_event":"LogScreen","data":{"screen":"Map"},"time":20})"});
  const auto all = AnalyticsRecords::Read();
  std::vector<std::string> order;
  for (const auto& r : all) order.push_back(r.event);
  // The times are 30, 30, 20 and 10. Of the two equal ones the line written later comes first, so
  // sorting by time alone, with ties left in file order, would not give this result.
  EXPECT_EQ(order,
            (std::vector<std::string>{"MobileSameSecond", "MobileNew", "LogScreen", "MobileOld"}));
  EXPECT_EQ(all[2].fields, (std::vector<std::pair<std::string, std::string>>{{"screen", "Map"}}));

  ASSERT_TRUE(AnalyticsRecords::Clear());
  // The files are emptied and not removed: file_size throws for a file that does not exist.
  for (const std::string& file : {kMobile, kEngine})
    EXPECT_EQ(std::filesystem::file_size(AnalyticsEventLog::PathOf(file)), 0u) << file;
  EXPECT_TRUE(AnalyticsRecords::Read().empty());

  Kelto::AnalyticsFields fields;
  fields.Add("level_id", 7);
  // Both sinks must go on appending to the emptied files, which gives one record from each, with
  // the number 7 read back as text.
  Kelto::AnalyticsServiceLog::Log("AfterDeleting", &fields);
  Kelto::AnalyticsEngineLog::Log("AfterDeleting", &fields);
  const auto after = AnalyticsRecords::Read();
  ASSERT_EQ(after.size(), 2u);
  for (const auto& r : after) {
    EXPECT_EQ(r.event, "AfterDeleting");
    EXPECT_GT(r.time, 0);
    EXPECT_EQ(r.fields, (std::vector<std::pair<std::string, std::string>>{{"level_id", "7"}}));
  }
}

}  // namespace
