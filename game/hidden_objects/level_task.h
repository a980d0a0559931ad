#pragma once

#include <vector>

#include "game/hidden_objects/h_object_task.h"
#include "game/hidden_objects/result_type.h"
#include "game/hidden_objects/result_values.h"

namespace Game {

// A candidate task of a level: the kinds to find in panel order and the star
// thresholds of both gradings.
struct LevelTask {
  LevelTask() = default;
  LevelTask(bool is_for_static, std::vector<HObjectTask> object_tasks, ResultValues time_values,
            ResultValues count_collected_values)
      : isForStatic(is_for_static),
        objectTasks(std::move(object_tasks)),
        timeValues(time_values),
        countCollectedValues(count_collected_values) {}

  // The running copy of a definition: the same kinds in the same order with
  // every count 0 and the thresholds copied. `isForStatic` stays false: the
  // copy is never a candidate.
  static LevelTask CopyOf(const LevelTask& etalonTask);

  // Stars for `value`: by time, 3 below threeStarsValue, 2 below
  // twoStarsValue, else 1; by count, 3 at exactly threeStarsValue, 2 from
  // twoStarsValue on, else 1. Never 0.
  int GetResultStars(int value, ResultType type) const;

  bool isForStatic = false;
  std::vector<HObjectTask> objectTasks;
  ResultValues timeValues;
  ResultValues countCollectedValues;
};

}  // namespace Game
