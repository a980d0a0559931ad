/*
 * Covers the two jobs of a level task: serving as a template from which a fresh task is copied,
 * and turning a time or a number of finds into one to three stars. Time is better when lower and
 * finds when higher, so the two gradings compare in opposite directions.
 */
#include "game/hidden_objects/level_task.h"

#include <gtest/gtest.h>

namespace {

using Game::HObjectTask;
using Game::HOType;
using Game::LevelTask;
using Game::ResultType;
using Game::ResultValues;

TEST(LevelTaskTest, CopyKeepsKindsAndThresholdsWithCountsZero) {
  // Key is listed twice to show that the copy keeps repeated kinds as separate entries, in order.
  const LevelTask etalon(true, {{HOType::Key, 3}, {HOType::Apple, 2}, {HOType::Key, 1}},
                         ResultValues{1, 40, 20}, ResultValues{1, 5, 8});
  const LevelTask copy = LevelTask::CopyOf(etalon);
  ASSERT_EQ(copy.objectTasks.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(copy.objectTasks[i].type, etalon.objectTasks[i].type);
    EXPECT_EQ(copy.objectTasks[i].count, 0);
  }
  // The flag is true in the source; the copy does not take it over.
  EXPECT_FALSE(copy.isForStatic);
  EXPECT_EQ(copy.timeValues.twoStarsValue, 40);
  EXPECT_EQ(copy.timeValues.threeStarsValue, 20);
  EXPECT_EQ(copy.countCollectedValues.twoStarsValue, 5);
  EXPECT_EQ(copy.countCollectedValues.threeStarsValue, 8);
}

TEST(LevelTaskTest, StarsByTimeAreStrictlyBelowTheThresholds) {
  LevelTask task;
  task.timeValues = ResultValues{100, 60, 30};
  const std::pair<int, int> cases[] = {
      {0, 3}, {29, 3}, {30, 2}, {59, 2}, {60, 1}, {61, 1}, {1000, 1},
  };
  for (auto [seconds, stars] : cases) {
    SCOPED_TRACE(seconds);
    EXPECT_EQ(task.GetResultStars(seconds, ResultType::ByTime), stars);
  }
}

// Three stars need equality with 8, while two stars need 4 or more. That is why 9 finds fall back
// to two stars.
TEST(LevelTaskTest, StarsByCountNeedExactlyTheTopValueForThree) {
  LevelTask task;
  task.countCollectedValues = ResultValues{1, 4, 8};
  const std::pair<int, int> cases[] = {
      {0, 1}, {3, 1}, {4, 2}, {7, 2}, {8, 3}, {9, 2},
  };
  for (auto [count, stars] : cases) {
    SCOPED_TRACE(count);
    EXPECT_EQ(task.GetResultStars(count, ResultType::ByCountCollected), stars);
  }
}

TEST(LevelTaskTest, OneStarValueTakesNoPartInGrading) {
  LevelTask task;
  task.timeValues = ResultValues{5, 60, 30};
  task.countCollectedValues = ResultValues{50, 4, 8};
  // 10 s is past the one-star value of 5, yet below 30, so it still earns three stars.
  EXPECT_EQ(task.GetResultStars(10, ResultType::ByTime), 3);
  EXPECT_EQ(task.GetResultStars(0, ResultType::ByCountCollected), 1);
}

}  // namespace
