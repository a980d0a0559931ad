/*
 * Prepares the zero-count copy that tracks a running task, and grades a finished one.
 */
#include "game/hidden_objects/level_task.h"

namespace Game {

LevelTask LevelTask::CopyOf(const LevelTask& etalonTask) {
  LevelTask copy;
  copy.objectTasks.reserve(etalonTask.objectTasks.size());
  for (const HObjectTask& entry : etalonTask.objectTasks)
    copy.objectTasks.emplace_back(entry.type, 0);
  copy.timeValues = etalonTask.timeValues;
  copy.countCollectedValues = etalonTask.countCollectedValues;
  return copy;
}

int LevelTask::GetResultStars(int value, ResultType type) const {
  if (type == ResultType::ByTime) {
    // Lower is better and limits are exclusive: with 30 and 60, a time of 30 already earns 2
    // stars.
    if (value < timeValues.threeStarsValue) return 3;
    if (value < timeValues.twoStarsValue) return 2;
    return 1;
  }
  // With thresholds 10 and 6, finding 10 earns 3 stars, 6 to 9 earn 2.
  if (value == countCollectedValues.threeStarsValue) return 3;
  if (value >= countCollectedValues.twoStarsValue) return 2;
  return 1;
}

}  // namespace Game
