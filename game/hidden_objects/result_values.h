#pragma once

namespace Game {

// Star thresholds: seconds when grading by time, items when grading by count.
// `oneStarValue` is kept for the level data; grading never reads it (a level
// that ends grades at least one star).
struct ResultValues {
  int oneStarValue = 0;
  int twoStarsValue = 0;
  int threeStarsValue = 0;
};

}  // namespace Game
